#include "toolkit/controls/CTsNumEdit.h"

#include "toolkit/dialogs/MessageBox.h"

#include <QKeyEvent>

#include <algorithm>
#include <cmath>

CTsNumEdit::CTsNumEdit(QWidget* parent) : QLineEdit(parent) {}

std::optional<double> CTsNumEdit::readNumber(QString text)
{
    bool isNumber = false;
    const double value = text.replace(',', '.').toDouble(&isNumber);
    return isNumber && std::isfinite(value) ? std::optional(value) : std::nullopt;
}

double CTsNumEdit::GetValue() const
{
    const QString number = completedText();
    return classify(number) == CheckResult::Valid ? *readNumber(number) : m_minimum;
}

bool CTsNumEdit::SetValue(double value)
{
    if (!(value >= m_minimum && value <= m_maximum))
        return false;
    keepDecimalsOf(value);
    setText(QString::number(value, 'f', m_decimals));
    return true;
}

bool CTsNumEdit::ChangeBy(int count)
{
    return SetValue(std::clamp(GetValue() + count * m_step, m_minimum, m_maximum));
}

void CTsNumEdit::SetRange(double minimum, double maximum)
{
    m_minimum = minimum;
    m_maximum = maximum;
}

CTsNumEdit::CheckResult CTsNumEdit::CheckText(const QString& text)
{
    const CheckResult result = classify(text);
    if (m_isVerbose && result == CheckResult::OutOfRange)
        ShowErrorBox("Given value is out of range.\n");
    if (m_isVerbose && result == CheckResult::NotANumber)
        ShowErrorBox("Characters must be a number.\n");
    return result;
}

CTsNumEdit::CheckResult CTsNumEdit::Check()
{
    return CheckText(completedText());
}

CTsNumEdit::CheckResult CTsNumEdit::classify(const QString& text) const
{
    if (text == "+" || text == "-")
        return CheckResult::LoneSign;
    const std::optional<double> value = readNumber(text);
    if (!value)
        return CheckResult::NotANumber;
    return *value < m_minimum || *value > m_maximum ? CheckResult::OutOfRange : CheckResult::Valid;
}

QString CTsNumEdit::completedText() const
{
    static const QStringList kBeginnings{"", ".", "-", "+", "-.", "+."};
    const QString number = text().replace(',', '.');
    return kBeginnings.contains(number) ? "0" : number;
}

void CTsNumEdit::keepDecimalsOf(double value)
{
    // Fourteen digits hold a survey coordinate to the micrometre and still hide the noise of 0.1 + 0.2.
    constexpr int kSignificantDigits = 14;
    constexpr int kMostDecimals = 15;
    const double rounded = QString::number(value, 'g', kSignificantDigits).toDouble();
    const QString decimals = QString::number(rounded, 'f', QLocale::FloatingPointShortest).section('.', 1);
    m_decimals = std::clamp(int(decimals.size()), m_decimals, kMostDecimals);
}

void CTsNumEdit::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Space)
        return;
    const QString textBefore = text();
    const double valueBefore = GetValue();
    const bool wasValid = classify(completedText()) == CheckResult::Valid;
    QLineEdit::keyPressEvent(event);
    if (text() == textBefore || event->text().isEmpty() || !event->text().front().isPrint())
        return;

    if (Check() == CheckResult::Valid) {
        keepDecimalsOf(GetValue());
        return;
    }
    if (!wasValid || !SetValue(valueBefore))
        setText(textBefore);
    selectAll();
}
