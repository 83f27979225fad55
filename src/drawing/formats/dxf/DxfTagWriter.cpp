/*
 * Turns tags into bytes in one growing buffer, as text or binary DXF. Each tag goes out as its
 * group code and then its value, and the type that belongs to the code picks the form of the
 * value. In text both are lines that pass through writeValue. In binary, numbers and byte chunks
 * are appended raw, and only strings and handles still take that path. takeBytes moves the buffer
 * out, so it comes after the last write.
 */
#include "drawing/formats/dxf/DxfTagWriter.h"

#include "drawing/formats/dxf/DxfTagReader.h"

#include <algorithm>
#include <charconv>

namespace {

/// A reference to something that is not saved becomes null. One that dangled when it was read stays as it came.
OdDbHandle filedHandle(const OdResBuf& tag)
{
    // An object in memory that is not live gives a null handle; an id whose stub has no object
    // keeps its own.
    const OdDbObjectId id = tag.id();
    return id && id.stub()->object && !id.isLive() ? OdDbHandle() : tag.handle();
}

} // namespace

DxfTagWriter::DxfTagWriter(OdDbFileFormat format) : m_version(format.version), m_isBinary(format.type == OdDb::kDxb)
{
    if (m_isBinary)
        m_bytes.append(kBinaryDxfSentinel.data(), kBinaryDxfSentinel.size());
}

void DxfTagWriter::write(const OdResBufList& tags)
{
    for (const OdResBuf& tag : tags)
        write(tag);
}

void DxfTagWriter::write(const OdResBuf& tag)
{
    writeCode(tag.code);
    using enum OdDxfType;
    switch (const OdDxfType type = odDxfType(tag.code)) {
    case Real:
        return writeReal(tag.real());
    case Binary:
        return writeBytes(tag.bytes());
    case Handle:
    case Reference:
        // A handle tag may hold text instead of an id, and then goes out as that text.
        return tag.holds<QString>() ? writeText(tag.text()) : writeHandle(filedHandle(tag));
    case Text:
    case Unknown:
        return writeText(tag.text());
    default:
        return writeInteger(tag.integer(), type);
    }
}

void DxfTagWriter::writeCode(int code)
{
    // Before R13 a binary code takes one byte, and 255 announces a 16-bit code: 62 is the single
    // byte 62, 1000 is 255 followed by 1000.
    constexpr std::uint8_t kWideCodeFollows = 255;
    if (!m_isBinary) {
        char digits[16] = "  ";
        const char* end = std::to_chars(digits + 2, std::end(digits), code).ptr;
        // Right-aligns the code to three places: 0 gives two spaces and "0", 62 gives one space
        // and "62", 1000 stays as it is.
        writeValue({std::min<const char*>(digits + 2, end - 3), end});
    } else if (m_version >= OdDb::kR13) {
        appendBytes(m_bytes, std::int16_t(code));
    } else if (code >= kWideCodeFollows) {
        appendBytes(m_bytes, kWideCodeFollows);
        appendBytes(m_bytes, std::int16_t(code));
    } else {
        appendBytes(m_bytes, std::uint8_t(code));
    }
}

void DxfTagWriter::writeValue(std::string_view text)
{
    // The explicit length keeps the NUL, which a plain literal would lose.
    const std::string_view ending = m_isBinary ? std::string_view("\0", 1) : "\r\n";
    const qsizetype start = m_bytes.size();
    const qsizetype end = start + qsizetype(text.size() + ending.size());
    if (end > m_bytes.capacity())
        m_bytes.reserve(2 * end);
    m_bytes.resize(end);
    std::ranges::copy(ending, std::ranges::copy(text, m_bytes.data() + start).out);
}

void DxfTagWriter::writeText(QString text)
{
    // The caret must be escaped first, or it would also hit the carets that the later steps
    // insert. "A^B" and a line feed become "A^ B^J". A raw line break would split the value over
    // two lines.
    if (std::ranges::any_of(std::as_const(text), [](QChar character) { return character < ' ' || character == '^'; }))
        text.replace('^', "^ ").replace('\t', "^I").replace('\n', "^J").replace('\r', "^M").remove(QChar(0));
    const QByteArray bytes = m_version >= OdDb::kR2007 ? text.toUtf8() : CodePage().encode(text);
    writeValue({bytes.constData(), std::size_t(bytes.size())});
}

void DxfTagWriter::writeReal(double value)
{
    if (m_isBinary)
        return appendBytes(m_bytes, value);
    // The fewest digits that read back as the same number. No reader agrees on a text for NaN.
    char digits[32];
    char* end = std::to_chars(digits, std::end(digits), std::isfinite(value) ? value : 0).ptr;
    // A whole number gets a fraction so that it reads as a real: 3 becomes "3.0", while 1e+30
    // stays.
    if (std::string_view(digits, end).find_first_of(".e") == std::string_view::npos)
        end = std::copy_n(".0", 2, end);
    writeValue({digits, end});
}

void DxfTagWriter::writeInteger(std::int64_t value, OdDxfType type)
{
    const int size = type == OdDxfType::Int64 ? 8 : type == OdDxfType::Int32 ? 4 : type == OdDxfType::Bool ? 1 : 2;
    if (m_isBinary) {
        // Takes the low bytes of the value, which come first on a little-endian machine.
        m_bytes.append(reinterpret_cast<const char*>(&value), size);
        return;
    }
    char digits[24];
    // Text is cut to the width that binary would have: 40000 under a 16-bit code becomes -25536.
    const std::int64_t filed = size == 4 ? std::int32_t(value) : size == 2 ? std::int16_t(value) : value;
    writeValue({digits, std::to_chars(digits, std::end(digits), filed).ptr});
}

void DxfTagWriter::writeHandle(OdDbHandle handle)
{
    char digits[16];
    char* end = std::to_chars(digits, std::end(digits), handle.value, 16).ptr;
    // to_chars gives lower-case hex digits.
    std::transform(digits, end, digits, [](char digit) { return digit >= 'a' ? digit - 'a' + 'A' : digit; });
    writeValue({digits, end});
}

void DxfTagWriter::writeBytes(const QByteArray& bytes)
{
    if (m_isBinary) {
        // The length stands in one byte ahead of the data, so a chunk holds at most 255 bytes.
        const auto size = std::uint8_t(std::min<qsizetype>(bytes.size(), UINT8_MAX));
        appendBytes(m_bytes, size);
        m_bytes.append(bytes.constData(), size);
    } else {
        writeValue(bytes.toHex().toUpper().toStdString());
    }
}
