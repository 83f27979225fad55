/*
 * Reads and writes the text form of a payload. readTextPayload takes the header word by word with
 * a TextScanner, then one record after another up to the end mark or the end of the text;
 * writeTextPayload puts out the same layout through fieldText. The scanner's position moves as it
 * reads, so the order of the calls is the order of the format.
 */
#include "drawing/database/runtime/OdError.h"
#include "drawing/modeler/payload/PayloadCodecs.h"

#include <QLocale>

namespace {

// Keeps a reference to the text, which has to outlive the scanner.
class TextScanner {
public:
    explicit TextScanner(const QByteArray& text) : m_text(text) {}

    qsizetype skipBlanks()
    {
        while (m_at < m_text.size() && isBlank(m_text[m_at]))
            ++m_at;
        return m_at;
    }

    /// Where strings are marked, a "#" outside one ends a record wherever it stands, so it is a word of its own: a
    /// record may run on into the next without a blank, as where a DXF continues a line. An older text does not mark
    /// its strings, which may hold a "#".
    void setStringsMarked(bool isMarked) { m_endsAnywhere = isMarked; }

    /// Empty at the end.
    QByteArray word()
    {
        const qsizetype start = skipBlanks();
        const auto isEnd = [&] { return m_endsAnywhere && m_at < m_text.size() && m_text[m_at] == '#'; };
        // The loop below stops before a "#", so without this the word would be empty and pass for
        // the end of the text. With marked strings "1#2" gives "1", "#" and "2".
        if (isEnd())
            return m_text.mid(m_at++, 1);
        while (m_at < m_text.size() && !isBlank(m_text[m_at]) && !isEnd())
            ++m_at;
        return since(start);
    }

    QByteArray since(qsizetype start) const { return m_text.mid(start, m_at - start); }

    /// What follows a length, which may begin with '@'.
    QByteArray string(const QByteArray& length)
    {
        // For "@5 hello" m_at is 2 and 6 bytes are left, so 5 passes the check, m_at goes to 8 and
        // the string starts at 3. Counting bytes keeps any blank or "#" inside it. A count that
        // leaves no room for the separating blank and the text throws.
        const qsizetype count = length.mid(length.startsWith('@')).toInt();
        if (count < 0 || count >= m_text.size() - m_at)
            throw OdError(eEndOfFile);
        m_at += count + 1;
        return since(m_at - count);
    }

    /// Up to the end of the record.
    std::vector<PayloadField> fields()
    {
        std::vector<PayloadField> fields;
        for (QByteArray next = word(); !next.isEmpty() && next != "#"; next = word())
            fields.push_back(field(next));
        return fields;
    }

private:
    static bool isBlank(char character) { return uchar(character) <= ' '; }

    // The first character settles pointers and marked strings. An unmarked string does not show
    // itself: "5 hello" gives an untyped number and a word.
    PayloadField field(const QByteArray& word)
    {
        if (word.startsWith('$'))
            return {PayloadField::kPointer, double(word.mid(1).toInt())};
        if (word.startsWith('@'))
            return {PayloadField::kString, 0, string(word)};
        if (word == "{" || word == "}")
            return {word == "{" ? PayloadField::kOpen : PayloadField::kClose};
        bool isNumber = false;
        const double number = word.toDouble(&isNumber);
        // The spelling stays beside the value, and fieldText's default case writes it back in
        // preference to the value.
        return {isNumber ? PayloadField::kUntypedNumber : PayloadField::kWord, number, word};
    }

    const QByteArray& m_text;
    qsizetype m_at = 0;
    bool m_endsAnywhere = false;
};

QByteArray realText(double number)
{
    // The fewest digits that read back as the same double.
    return QByteArray::number(number, 'g', QLocale::FloatingPointShortest);
}

QByteArray countedText(const QByteArray& text, bool isMarked)
{
    return (isMarked ? "@" : "") + QByteArray::number(text.size()) + ' ' + text;
}

QByteArray fieldText(const PayloadField& field, int version)
{
    const QByteArray whole = QByteArray::number(qlonglong(field.whole()));
    switch (field.kind) {
    case PayloadField::kPointer:
        return '$' + whole;
    case PayloadField::kReal:
        return realText(field.number);
    case PayloadField::kString:
        return countedText(field.text, version >= PayloadVersion::kIdentifiers);
    case PayloadField::kOpen:
        return "{";
    case PayloadField::kClose:
        return "}";
    case PayloadField::kPosition:
    case PayloadField::kVector:
        return realText(field.vector.x) + ' ' + realText(field.vector.y) + ' ' + realText(field.vector.z);
    default:
        return field.text.isEmpty() ? whole : field.text;
    }
}

} // namespace

std::vector<PayloadField> readTextFields(const QByteArray& text)
{
    return TextScanner(text).fields();
}

Payload readTextPayload(const QByteArray& bytes)
{
    TextScanner in(bytes);
    Payload payload{.encoding = PayloadEncoding::kText, .version = in.word().toInt()};
    if (payload.version <= 0)
        throw OdError(eUnsupportedFileFormat);
    // The version decides how a "#" is read, so this comes before the rest of the header.
    in.setStringsMarked(payload.version >= PayloadVersion::kIdentifiers);
    in.word(); // the number of records, which may be left at 0
    payload.topLevelCount = in.word().toInt();
    payload.flags = in.word().toInt();
    if (payload.version >= PayloadVersion::kHeaderLines) {
        for (QByteArray& text : payload.origin)
            text = in.string(in.word());
        for (double& measure : payload.measures)
            measure = in.word().toDouble();
    }
    for (;;) {
        const qsizetype start = in.skipBlanks();
        QByteArray type = in.word();
        if (type.startsWith('-')) // its own number
            type = in.word();
        // A text that stops without an end mark keeps the records read so far and raises no error.
        if (type.isEmpty() || endsRecords(type))
            return payload;
        // Braces evaluate from left to right, so fields() has moved past the closing "#" before
        // since() cuts the source.
        payload.records.push_back({type, in.fields(), in.since(start)});
    }
}

QByteArray writeTextPayload(const Payload& payload)
{
    // Bit 0 is taken off the flags written: 5 becomes 4, and 4 stays 4.
    const bool hasHistory = payload.flags & 1;
    QByteArray text = QByteArray::number(payload.version) + ' ' + QByteArray::number(payload.records.size()) + ' ' +
                      QByteArray::number(payload.topLevelCount) + ' ' + QByteArray::number(payload.flags - hasHistory) +
                      '\n';
    if (payload.version >= PayloadVersion::kHeaderLines) {
        for (const QByteArray& origin : payload.origin)
            text += countedText(origin, payload.version == PayloadVersion::kIdentifiers) + ' ';
        text += '\n';
        for (const double measure : payload.measures)
            text += realText(measure) + ' ';
        text += '\n';
    }
    for (const PayloadRecord& record : payload.records) {
        // A record read from text goes back byte for byte. A change to its fields reaches the
        // output only once its source is empty.
        if (payload.encoding == PayloadEncoding::kText && !record.source.isEmpty()) {
            text += record.source + '\n';
            continue;
        }
        text += record.type;
        for (const PayloadField& field : record.fields)
            text += ' ' + fieldText(field, payload.version);
        text += " #\n";
    }
    return text + "End-of-ACIS-data\n";
}
