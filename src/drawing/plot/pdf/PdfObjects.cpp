/*
 * Turns values into PDF syntax and gathers numbered objects in memory until they are written out
 * in one pass. The free functions give the text of numbers, strings, names and references, which
 * callers put into object bodies and stream dictionaries. An object's number is its index in
 * m_objects plus one, so a number can be reserved and referred to before its body exists. Filters
 * are applied as a stream is put in, not at writing. Writing empties the objects one after
 * another, so it has to come last and can be done once.
 */
#include "drawing/plot/pdf/PdfObjects.h"

#include <QIODevice>
#include <zlib.h>

#include <algorithm>
#include <cmath>
#include <iterator>

namespace {

// compressBound gives the worst case, so one call is enough. compress2 then sets length to the
// size really used, and the buffer is cut to that.
QByteArray deflated(const QByteArray& data)
{
    uLongf length = compressBound(uLong(data.size()));
    QByteArray out(qsizetype(length), Qt::Uninitialized);
    compress2(reinterpret_cast<Bytef*>(out.data()), &length, reinterpret_cast<const Bytef*>(data.constData()),
              uLong(data.size()), Z_BEST_SPEED);
    out.resize(qsizetype(length));
    return out;
}

} // namespace

// Written by hand: a page may hold millions of numbers, and the general conversion is the slowest part of writing
// them.
void appendPdfNumber(QByteArray& out, double value, int decimals)
{
    static constexpr double kScales[] = {1, 10, 100, 1000, 10000, 100000, 1000000};
    decimals = std::clamp(decimals, 0, int(std::size(kScales)) - 1);
    // The number is handled as an integer of its last decimal: 12.3456 with 3 decimals becomes
    // 12346, whose digits are then taken from the right.
    const double scaled = std::round(value * kScales[decimals]);
    if (!std::isfinite(scaled)) {
        out += "0 ";
        return;
    }
    if (std::abs(scaled) > 1e15) {
        // Beyond the digits of a long long: there are no decimals left to trim.
        out += QByteArray::number(std::round(value), 'f', 0) + ' ';
        return;
    }
    auto digits = static_cast<long long>(scaled);
    const bool isNegative = digits < 0;
    digits = std::abs(digits);
    // Filled from the end backwards, starting with the blank. At most 16 digits, a point, a sign
    // and the blank are needed, so 32 is ample.
    char buffer[32];
    int at = sizeof buffer;
    buffer[--at] = ' ';
    bool hasFraction = false;
    for (int i = 0; i < decimals; ++i) {
        const int digit = int(digits % 10);
        digits /= 10;
        // Zeros are dropped until the first other digit from the right: 2.5 with 3 decimals is
        // 2500, which loses two zeros and gives "2.5".
        if (digit || hasFraction) {
            buffer[--at] = char('0' + digit);
            hasFraction = true;
        }
    }
    if (hasFraction)
        buffer[--at] = '.';
    // Runs at least once, so that 0.25 gets its leading 0 and zero itself is written as "0".
    do {
        buffer[--at] = char('0' + digits % 10);
        digits /= 10;
    } while (digits);
    // In -0.5 the whole part is 0 but the fraction keeps the sign. What rounds to zero, such as
    // -0.0001 with 3 decimals, is not negative by now.
    if (isNegative && (hasFraction || buffer[at] != '0'))
        buffer[--at] = '-';
    out.append(buffer + at, qsizetype(sizeof buffer) - at);
}

QByteArray pdfNumber(double value, int decimals)
{
    QByteArray out;
    appendPdfNumber(out, value, decimals);
    // Takes off the blank that appendPdfNumber leaves after each number.
    out.chop(1);
    return out;
}

QByteArray pdfText(const QString& text)
{
    bool isAscii = true;
    for (const QChar c : text)
        isAscii &= c.unicode() >= 32 && c.unicode() < 127;
    if (isAscii) {
        QByteArray out = "(";
        for (const QChar c : text) {
            if (c == u'(' || c == u')' || c == u'\\')
                out += '\\';
            out += char(c.unicode());
        }
        return out + ")";
    }
    // The two leading bytes mark the string as big-endian UTF-16. Surrogates pass as the two units
    // they are, and hexadecimal needs no escapes.
    QByteArray utf16 = "\xFE\xFF";
    for (const QChar c : text) {
        utf16 += char(c.unicode() >> 8);
        utf16 += char(c.unicode() & 0xFF);
    }
    return "<" + utf16.toHex() + ">";
}

QByteArray pdfLiteral(const QString& text)
{
    QByteArray out = "(";
    for (const QChar c : text) {
        const char byte = c.unicode() < 256 ? char(c.unicode()) : '?';
        if (byte == '(' || byte == ')' || byte == '\\')
            out += '\\';
        out += byte;
    }
    return out + ")";
}

QByteArray pdfName(const QByteArray& name)
{
    QByteArray out = "/";
    for (const char c : name) {
        const auto byte = std::uint8_t(c);
        // Tested as an unsigned byte, since char may be negative above 127. "A B" becomes
        // "/A#20B".
        if (byte < 33 || byte > 126 || QByteArray("#()<>[]{}/%").contains(c))
            out += "#" + QByteArray::number(byte, 16).rightJustified(2, '0');
        else
            out += c;
    }
    return out;
}

// The generation is 0 here, in the object headers and in the cross-reference table alike; the
// three have to agree.
QByteArray pdfReference(int number)
{
    return QByteArray::number(number) + " 0 R";
}

// A number that is reserved but never filled is written as a null object by finish.
int PdfFile::reserve()
{
    m_objects.emplace_back();
    return int(m_objects.size());
}

// The number must come from reserve or add; at() throws for one out of range. A second put
// replaces the first.
void PdfFile::put(int number, const QByteArray& body)
{
    m_objects.at(size_t(number - 1)) = {body, {}};
}

int PdfFile::add(const QByteArray& body)
{
    const int number = reserve();
    put(number, body);
    return number;
}

void PdfFile::putStream(int number, const QByteArray& dictionary, const QByteArray& data, const QByteArray& ownFilter)
{
    QByteArray encoded = data;
    QByteArrayList filters;
    const bool isPlain = ownFilter == kUnfiltered;
    if (isPlain) {
    } else if (!ownFilter.isEmpty()) {
        filters << ownFilter;
    } else if (m_compresses) {
        encoded = deflated(encoded);
        filters << "/FlateDecode";
    }
    // Hexadecimal is the last encoding applied, so it is named first: a reader undoes the filters
    // in the order of the list. The closing ">" counts in the length.
    if (m_asHex && !isPlain) {
        encoded = encoded.toHex() + '>';
        filters.prepend("/ASCIIHexDecode");
    }
    QByteArray body = "<< " + dictionary + " /Length " + QByteArray::number(encoded.size());
    if (!filters.isEmpty())
        body += " /Filter [" + filters.join(' ') + "]";
    body += " >>";
    m_objects.at(size_t(number - 1)) = {body, {std::move(encoded)}, true};
}

int PdfFile::addStream(const QByteArray& dictionary, const QByteArray& data, const QByteArray& ownFilter)
{
    const int number = reserve();
    putStream(number, dictionary, data, ownFilter);
    return number;
}

int PdfFile::addStream(const QByteArray& dictionary, QByteArrayList pieces, const QByteArray& ownFilter)
{
    // Written out as hexadecimal, or deflated here, it is made whole once more anyway.
    if (m_asHex || (ownFilter.isEmpty() && m_compresses))
        return addStream(dictionary, pieces.join(), ownFilter);
    const int number = reserve();
    qsizetype length = 0;
    for (const QByteArray& piece : pieces)
        length += piece.size();
    QByteArray body = "<< " + dictionary + " /Length " + QByteArray::number(length);
    if (!ownFilter.isEmpty() && ownFilter != kUnfiltered)
        body += " /Filter [" + ownFilter + "]";
    body += " >>";
    m_objects.at(size_t(number - 1)) = {body, std::move(pieces), true};
    return number;
}

void PdfFile::finish(QIODevice& file, int root, int info, const QByteArray& version)
{
    qint64 written = 0;
    // Offsets are counted here from the header's first byte, without asking the device for its
    // position, so the output has to begin at the start of the file.
    const auto write = [&](const QByteArray& bytes) {
        file.write(bytes);
        written += bytes.size();
    };
    write("%PDF-" + version + "\n%\xE2\xE3\xCF\xD3\n");
    std::vector<qint64> offsets;
    for (size_t i = 0; i < m_objects.size(); ++i) {
        Object& object = m_objects[i];
        offsets.push_back(written);
        write(QByteArray::number(qulonglong(i + 1)) + " 0 obj\n");
        write(object.body.isEmpty() ? QByteArray("null") : object.body);
        if (object.isStream) {
            write("\nstream\n");
            // Each piece is released once it is written, so memory shrinks as the file grows.
            for (QByteArray& piece : object.data)
                write(std::exchange(piece, {}));
            write("\nendstream");
        }
        write("\nendobj\n");
        object = {};
    }
    const qint64 table = written;
    // The format fixes an entry at 20 bytes, which is why the offsets are padded and a blank
    // stands before the line end. Entry 0 is the head of the free list, hence a size of one more
    // than the objects.
    QByteArray end = "xref\n0 " + QByteArray::number(qulonglong(m_objects.size() + 1)) + "\n0000000000 65535 f \n";
    for (const qint64 offset : offsets)
        end += QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n";
    end += "trailer\n<< /Size " + QByteArray::number(qulonglong(m_objects.size() + 1)) + " /Root " +
           pdfReference(root) + " /Info " + pdfReference(info) + " >>\nstartxref\n" + QByteArray::number(table) +
           "\n%%EOF\n";
    write(end);
}
