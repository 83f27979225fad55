// An edit box for one decimal number within a range. It takes a number as people type it: a sign, a point or a comma
// for the decimal mark whatever the user's locale, and an exponent ("1e-3", "12,5E2"). A typed character that could
// begin no number is refused, and the text and the caret stay as they were. The range is checked on the whole value,
// when the user leaves the box: a value outside it is refused with the box's own message, and the last good value
// comes back.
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
    /// Whether typing on could still make a number of it: "", "-", ",", "1e" and "-1.5E+" can.
    static bool beginsNumber(const QString& text);

    /// An empty text, a lone sign and a lone mark are 0. A text that fails the check gives the minimum.
    double GetValue() const;
    /// The value when the check would pass, without a word.
    std::optional<double> validValue() const;

    /// False, with no change, outside the range. The count of decimals shown only grows.
    bool SetValue(double value);

    /// Moves the value by so many steps, as far as the range allows.
    bool ChangeBy(int count);

    double GetDelta() const { return m_step; }
    void SetDelta(double step) { m_step = step; }

    std::pair<double, double> GetRange() const { return {m_minimum, m_maximum}; }
    void SetRange(double minimum, double maximum);

    /// What the box says of a value out of its range, in place of the general words.
    void SetMessage(const QString& message) { m_message = message; }

    /// For an owner that checks what is left in the box and says itself why it refuses it, as a property grid's row.
    void SetCheckedByOwner(bool isChecked) { m_isCheckedByOwner = isChecked; }

    /// Whether a failed check shows a message.
    bool GetVerbose() const { return m_isVerbose; }
    void SetVerbose(bool verbose) { m_isVerbose = verbose; }

    CheckResult CheckText(const QString& text);
    CheckResult Check();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    CheckResult classify(const QString& text) const;
    QString completedText() const;
    void keepDecimalsOf(double value);
    void showRefusal(CheckResult result) const;
    /// When the user leaves the box or presses Enter.
    void checkWholeValue();

    int m_decimals = 0;
    bool m_isVerbose = false;
    bool m_isRefusing = false;
    bool m_isTyping = false;
    bool m_isCheckedByOwner = false;
    double m_step = 1;
    double m_minimum = std::numeric_limits<float>::lowest();
    double m_maximum = std::numeric_limits<float>::max();
    QString m_message;
    /// What comes back when the value that the user leaves is refused.
    QString m_lastGoodText;
};
