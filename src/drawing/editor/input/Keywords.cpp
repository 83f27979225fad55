/*
 * Tries three ways of matching, the strictest first, each over the whole list, so that a loose
 * match on an early keyword cannot beat a stricter one further on.
 */
#include "drawing/editor/input/Keywords.h"

#include <QStringList>

namespace {

bool isWhole(const QString& text, const QString& keyword)
{
    return keyword.compare(text, Qt::CaseInsensitive) == 0;
}

bool isCapitals(const QString& text, const QString& keyword)
{
    QString capitals = keyword;
    capitals.removeIf([](QChar character) { return character.isLower(); });
    return isWhole(text, capitals);
}

bool isBeginning(const QString& text, const QString& keyword)
{
    // "2" is a number, not the beginning of "2P".
    return !text.back().isDigit() && keyword.startsWith(text, Qt::CaseInsensitive);
}

} // namespace

std::optional<OdEdKeyword> matchKeyword(const QString& text, const QString& keywords)
{
    QString typed = text.trimmed().normalized(QString::NormalizationForm_C);
    if (typed.startsWith(u'_'))
        typed.remove(0, 1);
    // A lone underscore ends here too. isBeginning relies on this, as it looks at the last
    // character.
    if (typed.isEmpty())
        return std::nullopt;

    const QStringList list = keywords.split(u' ', Qt::SkipEmptyParts);
    // With "Continue COpy", "co" begins the first keyword but gives COpy, whose capitals it
    // matches.
    for (const auto matches : {isWhole, isCapitals, isBeginning})
        for (int index = 0; index < list.size(); ++index)
            if (matches(typed, list[index]))
                return OdEdKeyword(index, list[index]);
    return std::nullopt;
}
