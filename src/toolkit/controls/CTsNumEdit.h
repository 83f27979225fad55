// An edit box for one decimal number within a range. It refuses a typed character that would spoil the number, and
// takes a comma or a point as the decimal mark, whatever the user's locale.
#pragma once

#include <QLineEdit>

#include <limits>
#include <optional>

class CTsNumEdit : public QLineEdit {
    Q_OBJECT

public:
    enum class CheckResult { Valid, OutOfRange, NotANumber, LoneSign };

    explicit CTsNumEdit(QWidget* parent = nullptr);

    /// A finite number with either decimal mark, and nothing but blanks around it.
    static std::optional<double> readNumber(QString text);

    /// An empty text, a lone sign and a lone mark are 0. A text that fails the check gives the minimum.
    double GetValue() const;

    /// False, with no change, outside the range. The count of decimals shown only grows.
    bool SetValue(double value);

    /// Moves the value by so many steps, as far as the range allows.
    bool ChangeBy(int count);

    double GetDelta() const { return m_step; }
    void SetDelta(double step) { m_step = step; }

    std::pair<double, double> GetRange() const { return {m_minimum, m_maximum}; }
    void SetRange(double minimum, double maximum);

    /// Whether a failed check shows a message.
    bool GetVerbose() const { return m_isVerbose; }
    void SetVerbose(bool verbose) { m_isVerbose = verbose; }

    CheckResult CheckText(const QString& text);
    CheckResult Check();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    CheckResult classify(const QString& text) const;
    QString completedText() const;
    void keepDecimalsOf(double value);

    int m_decimals = 0;
    bool m_isVerbose = false;
    double m_step = 1;
    double m_minimum = std::numeric_limits<float>::lowest();
    double m_maximum = std::numeric_limits<float>::max();
};
