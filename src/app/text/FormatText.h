// printf for QString: `FormatText(Translate("Calque %s actif"), name)`. "%s" takes a QString, and numbers never follow
// the user's locale. The format is always one of the program's own texts, never one from a drawing or from the user.
#pragma once

#include <QString>

#include <type_traits>

namespace formatText {

inline QByteArray held(const QString& text)
{
    return text.toUtf8();
}

template <class Number>
    requires std::is_arithmetic_v<Number>
Number held(Number number)
{
    return number;
}

inline const char* passed(const QByteArray& text)
{
    return text.constData();
}

template <class Number>
Number passed(Number number)
    requires std::is_arithmetic_v<Number>
{
    return number;
}

} // namespace formatText

template <class First, class... Rest>
QString FormatText(const QString& format, const First& first, const Rest&... rest)
{
    using formatText::held, formatText::passed;
    return QString::asprintf(format.toUtf8().constData(), passed(held(first)), passed(held(rest))...);
}
