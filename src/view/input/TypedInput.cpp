/*
 * Collects typed characters until one ends the text, then returns the answer and starts empty
 * again. The ending character is not part of the answer.
 */
#include "view/input/TypedInput.h"

std::optional<QString> TypedInput::type(QChar character, bool keepsSpaces)
{
    if (endsText(character, keepsSpaces)) {
        const QString answer = result();
        clear();
        return answer;
    }
    // A backspace on empty text does nothing.
    if (character == u'\b')
        m_text.chop(1);
    else
        m_text += character;
    return std::nullopt;
}

QString TypedInput::result() const
{
    // Text that starts with ^J or ^M counts as an empty answer, like a bare Enter.
    return m_text.startsWith(u"^J") || m_text.startsWith(u"^M") ? QString() : m_text;
}

bool TypedInput::endsText(QChar character, bool keepsSpaces) const
{
    switch (character.unicode()) {
    case u'\r':
    case u'\n':
        return true;
    case u' ':
    case u'\t':
        return !keepsSpaces && !isInQuotes() && !isInBrackets();
    case u'"':
        return isInQuotes() && m_text.startsWith(u'"');
    default:
        return false;
    }
}

bool TypedInput::isInBrackets() const
{
    int depth = 0;
    bool isQuoted = false;
    for (const QChar character : m_text) {
        // Brackets inside quotes do not count: after (a ")" the depth is still 1, so a space is
        // kept as text.
        isQuoted ^= character == u'"';
        if (!isQuoted)
            depth += (character == u'(') - (character == u')');
    }
    return depth != 0;
}
