/*
 * Translates a drawing wildcard into regular expressions, one for each alternative between commas,
 * and stops at the first that accepts the text. Each must cover the whole text, so MUR does not
 * match MUR1.
 */
#include "drawing/database/tables/Wildcard.h"

#include <QRegularExpression>

namespace {

QString expressionFor(QChar character)
{
    switch (character.unicode()) {
    case '*':
        return ".*";
    case '?':
        return ".";
    case '#':
        return "\\d";
    case '@':
        return "\\p{L}";
    case '.':
        return "[^\\p{L}\\d]";
    default:
        return QRegularExpression::escape(QString(character));
    }
}

} // namespace

bool matchesWildcard(const QString& text, const QString& pattern)
{
    QString expression;
    bool isNegated = false;
    // Runs one step past the end, so that the last alternative is tested like those that a comma
    // closes.
    for (qsizetype i = 0; i <= pattern.size(); ++i) {
        if (i == pattern.size() || pattern[i] == u',') {
            const QRegularExpression whole(QRegularExpression::anchoredPattern(expression),
                                           QRegularExpression::CaseInsensitiveOption);
            // Negation applies to one alternative and is reset here. With ~MUR*,X the text MUR1
            // fails both, while SOL passes the first.
            if (whole.match(text).hasMatch() != std::exchange(isNegated, false))
                return true;
            expression.clear();
        } else if (pattern[i] == u'~' && expression.isEmpty() && !isNegated) {
            isNegated = true;
        } else if (pattern[i] == u'`' && i + 1 < pattern.size()) {
            // Stepping over the next character keeps an escaped comma from ending the alternative.
            expression += QRegularExpression::escape(pattern.mid(++i, 1));
        } else if (const qsizetype end = pattern[i] == u'[' ? pattern.indexOf(u']', i + 2) : -1; end > 0) {
            const bool isOutside = pattern[i + 1] == u'~';
            const QString set = QRegularExpression::escape(pattern.mid(i + 1 + isOutside, end - i - 1 - isOutside));
            // Escaping also hits the hyphen, which is restored so that [A-C] remains a range.
            expression += (isOutside ? "[^" : "[") + QString(set).replace("\\-", "-") + u']';
            i = end;
        } else {
            expression += expressionFor(pattern[i]);
        }
    }
    return false;
}
