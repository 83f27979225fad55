#include "toolkit/controls/CTsNumEdit.h"

#include "toolkit/dialogs/MessageBox.h"

#include <QKeyEvent>
#include <QRegularExpression>
#include <QScopedValueRollback>
#include <QToolTip>

#include <algorithm>
#include <cmath>

namespace {

constexpr auto kOutOfRange = "Given value is out of range.\n";
constexpr auto kNotANumber = "Characters must be a number.\n";

/// A number as far as it is typed: the mantissa's two parts, and whether an exponent has begun.
const QRegularExpression kBeginning(R"(^\s*[+-]?(\d*)[.,]?(\d*)([eE][+-]?\d*)?\s*$)");
/// A whole number, which a conversion may yet find too large for a double.
const QRegularExpression kWhole(R"(^\s*[+-]?(\d+[.,]?\d*|[.,]\d+)([eE][+-]?\d+)?\s*$)");

} // namespace

CTsNumEdit::CTsNumEdit(QWidget* parent) : QLineEdit(parent)
{
    connect(this, &QLineEdit::editingFinished, this, &CTsNumEdit::checkWholeValue);
    // A value that the program puts in is good until the user edits it.
    connect(this, &QLineEdit::textChanged, this, [this] {
        if (!m_isTyping && !hasFocus() && classify(completedText()) == CheckResult::Valid)
            m_lastGoodText = text();
    });
}

std::optional<double> CTsNumEdit::readNumber(QString text)
{
    bool isNumber = false;
    const double value = text.replace(',', '.').toDouble(&isNumber);
    return isNumber && std::isfinite(value) ? std::optional(value) : std::nullopt;
}

bool CTsNumEdit::beginsNumber(const QString& text)
{
    const QRegularExpressionMatch match = kBeginning.match(text);
    // An exponent needs a mantissa before it: "e5" is no number, and no typing makes one of it.
    return match.hasMatch() && (match.captured(3).isEmpty() || !(match.captured(1) + match.captured(2)).isEmpty());
}

double CTsNumEdit::GetValue() const
{
    return validValue().value_or(m_minimum);
}

std::optional<double> CTsNumEdit::validValue() const
{
    const QString number = completedText();
    return classify(number) == CheckResult::Valid ? readNumber(number) : std::nullopt;
}

bool CTsNumEdit::SetValue(double value)
{
    if (!(value >= m_minimum && value <= m_maximum))
        return false;
    keepDecimalsOf(value);
    setText(QString::number(value, 'f', m_decimals));
    m_lastGoodText = text();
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
    if (m_isVerbose)
        showRefusal(result);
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
        return kWhole.match(text).hasMatch() ? CheckResult::OutOfRange : CheckResult::NotANumber;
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

void CTsNumEdit::showRefusal(CheckResult result) const
{
    if (result != CheckResult::OutOfRange && result != CheckResult::NotANumber)
        return;
    if (!m_message.isEmpty())
        ShowErrorBox(m_message);
    else
        ShowErrorBox(result == CheckResult::OutOfRange ? kOutOfRange : kNotANumber);
}

void CTsNumEdit::checkWholeValue()
{
    if (m_isRefusing || m_isCheckedByOwner)
        return;
    const CheckResult result = classify(completedText());
    if (result == CheckResult::Valid) {
        m_lastGoodText = text();
        return;
    }
    // The box takes the focus, which would finish the editing once more.
    m_isRefusing = true;
    showRefusal(result);
    setText(m_lastGoodText);
    m_isRefusing = false;
}

void CTsNumEdit::focusInEvent(QFocusEvent* event)
{
    if (classify(completedText()) == CheckResult::Valid)
        m_lastGoodText = text();
    QLineEdit::focusInEvent(event);
}

void CTsNumEdit::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Space)
        return;
    const QString textBefore = text();
    const int caretBefore = cursorPosition();
    const int selectedFrom = selectionStart();
    const int selectionLength = int(selectedText().size());
    const QScopedValueRollback typing(m_isTyping, true);
    QLineEdit::keyPressEvent(event);
    if (text() == textBefore)
        return;

    if (beginsNumber(text())) {
        if (const std::optional<double> value = validValue())
            keepDecimalsOf(*value);
        return;
    }
    // The key is refused as if it had not been pressed: the number typed so far and the place of the caret stay.
    setText(textBefore);
    if (selectionLength == 0)
        setCursorPosition(caretBefore);
    else if (caretBefore == selectedFrom)
        setSelection(selectedFrom + selectionLength, -selectionLength);
    else
        setSelection(selectedFrom, selectionLength);
    if (m_isVerbose)
        showRefusal(CheckResult::NotANumber);
    else
        QToolTip::showText(mapToGlobal(rect().bottomLeft()),
                           m_message.isEmpty() ? QString(kNotANumber).trimmed() : m_message, this);
}
