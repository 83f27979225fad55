/*
 * One index walks along the line: each helper leaves it on the separator after its field, and the
 * loop's increment then steps over that.
 */
#include "app/text/SplitCsvFields.h"

namespace {

/// `position` goes from the opening quote to just after the closing one.
QString readQuotedField(QStringView line, qsizetype& position)
{
    QString field;
    for (++position; position < line.size(); ++position) {
        // A quote moves on to the next character. If that is a quote too, it is added once and the
        // field goes on, so "a""b" gives a"b.
        if (line[position] == '"' && !line.mid(++position).startsWith('"'))
            break;
        field += line[position];
    }
    return field;
}

QString readPlainField(QStringView line, qsizetype& position, QChar separator)
{
    const qsizetype start = position;
    while (position < line.size() && line[position] != separator)
        ++position;
    return line.sliced(start, position - start).toString();
}

} // namespace

QStringList SplitCsvFields(QStringView line, QChar separator)
{
    QStringList fields;
    for (qsizetype position = 0; position < line.size(); ++position)
        fields += line[position] == '"' ? readQuotedField(line, position) : readPlainField(line, position, separator);
    return fields;
}
