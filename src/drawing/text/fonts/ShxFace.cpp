/*
 * Splits a compiled shape file into named pen programs and maps characters to their numbers. The
 * constructor picks one of three readers by the signature, and each passes its definitions to
 * addShape. Drawing then goes from character to number to ShxPen, which fetches programs from the
 * face. Number 0 holds the font's description and doubles as the answer for a missing character,
 * since loadShape refuses it.
 */
#include "drawing/text/fonts/ShxFace.h"

#include "drawing/database/files/ByteCursor.h"
#include "drawing/text/fonts/ShxPen.h"

#include <QFileInfo>

namespace {

constexpr char kEndOfSignature = 0x1A;
constexpr qsizetype kLongestSignature = 40;
constexpr int kFontDescription = 0;

/// Where fonts older than Unicode keep the three symbols of the %% codes.
struct LegacySymbol {
    char32_t character;
    int numbers[2];
};
constexpr LegacySymbol kLegacySymbols[] = {{U'°', {256, 127}}, {U'±', {257, 128}}, {U'⌀', {258, 129}}};

/// A big font does not name its encoding. Only Shift-JIS has a gap in its lead bytes.
CodePage bigFontCodePage(const QString& fileName, int leadByteRanges)
{
    const QString name = QFileInfo(fileName).baseName().toLower();
    if (name.startsWith("chineset"))
        return CodePage::fromDxfName("ANSI_950");
    if (name.startsWith("whg") || name.startsWith("wht"))
        return CodePage::fromDxfName("ANSI_949");
    // The name goes first; for the rest, fewer than two ranges of lead bytes mean Chinese and more
    // mean Japanese.
    const bool isChinese = name.startsWith("gb") || name.startsWith("hz") || leadByteRanges < 2;
    return CodePage::fromDxfName(isChinese ? "ANSI_936" : "ANSI_932");
}

} // namespace

ShxFace::ShxFace(const QByteArray& bytes, const QString& fileName)
{
    // Without the mark in the first 40 bytes indexOf gives -1, the signature comes out empty and
    // the constructor throws.
    const QByteArray signature = bytes.left(bytes.left(kLongestSignature).indexOf(kEndOfSignature) + 1);
    ByteCursor file(bytes);
    file.skip(signature.size());
    if (signature.contains("unifont"))
        readUnicodeFont(file);
    else if (signature.contains("bigfont"))
        readBigFont(file, fileName);
    else if (signature.contains("shapes"))
        readShapes(file);
    else
        throw OdError(eUnsupportedFileFormat);

    // The first byte of program 0 is the height of a capital. A zero or missing one leaves 1, so
    // loadGlyph does not divide by zero.
    const QByteArray description = program(kFontDescription);
    if (!description.isEmpty() && description[0] != 0)
        m_capitalHeight = std::uint8_t(description[0]);
}

void ShxFace::readShapes(ByteCursor& file)
{
    file.skip(4); // the lowest and the highest number
    const int count = file.read<std::uint16_t>();
    // Each index entry is a number and a length, four bytes together. The definitions follow in
    // the same order, so both cursors advance in step.
    ByteCursor index(file.bytes(count * 4));
    while (!index.atEnd()) {
        const int number = index.read<std::uint16_t>();
        addShape(number, file.bytes(index.read<std::uint16_t>()));
    }
}

void ShxFace::readUnicodeFont(ByteCursor& file)
{
    m_kind = Kind::Unicode;
    // Here number and length stand right before each definition instead of in an index.
    for (int count = file.read<std::uint16_t>(); count > 0 && !file.atEnd(); --count) {
        const int number = file.read<std::uint16_t>();
        addShape(number, file.bytes(file.read<std::uint16_t>()));
    }
}

void ShxFace::readBigFont(ByteCursor& file, const QString& fileName)
{
    m_kind = Kind::Big;
    file.skip(2); // the size of an index entry
    const int count = file.read<std::uint16_t>();
    const int leadByteRanges = file.read<std::uint16_t>();
    file.skip(leadByteRanges * 4);
    m_codePage = bigFontCodePage(fileName, leadByteRanges);

    // A cursor of its own keeps the place in the index while the other jumps to the definitions.
    ByteCursor index(file.bytes(count * 8));
    while (!index.atEnd()) {
        const int number = index.read<std::uint16_t>();
        const int length = index.read<std::uint16_t>();
        const auto offset = index.read<std::uint32_t>();
        if (length == 0)
            continue;
        file.seek(offset);
        addShape(number, file.bytes(length));
    }
}

void ShxFace::addShape(int number, QByteArrayView definition)
{
    const QByteArray bytes = definition.toByteArray();
    // A definition is a name, a zero byte and the program. One without the zero byte is dropped,
    // and a number seen twice keeps the later definition.
    const qsizetype endOfName = bytes.indexOf('\0');
    if (endOfName >= 0)
        m_shapes[number] = {QString::fromLatin1(bytes.left(endOfName)), bytes.mid(endOfName + 1)};
}

QByteArray ShxFace::program(int number) const
{
    const auto found = m_shapes.find(number);
    return found == m_shapes.end() ? QByteArray() : found->second.program;
}

int ShxFace::numberOf(const QString& shapeName) const
{
    // Shapes are visited by rising number, so the lowest wins among equal names.
    for (const auto& [number, shape] : m_shapes)
        if (shape.name.compare(shapeName, Qt::CaseInsensitive) == 0)
            return number;
    return 0;
}

QString ShxFace::nameOf(int number) const
{
    const auto found = m_shapes.find(number);
    return found == m_shapes.end() ? QString() : found->second.name;
}

std::optional<Glyph> ShxFace::loadShape(int number, double scale) const
{
    if (number == kFontDescription || !m_shapes.contains(number))
        return std::nullopt;
    return ShxPen(*this, scale).draw(number);
}

std::optional<Glyph> ShxFace::loadGlyph(char32_t character) const
{
    return loadShape(numberOfCharacter(character), 1 / m_capitalHeight);
}

int ShxFace::numberOfCharacter(char32_t character) const
{
    // A font without the diameter sign (U+2300) gets a try with the empty set sign (U+2205).
    if (m_kind == Kind::Unicode)
        return character == U'⌀' && !m_shapes.contains(character) ? U'∅' : character;
    if (m_kind == Kind::Shapes)
        for (const LegacySymbol& symbol : kLegacySymbols)
            for (const int number : symbol.numbers)
                if (symbol.character == character && m_shapes.contains(number))
                    return number;

    const QByteArray code = m_codePage.encode(QString::fromUcs4(&character, 1));
    // Big fonts number characters by their two bytes, the lead byte high: 0x88 and 0x9F give
    // 0x889F. A character of one byte gives 0 and thus no glyph from a big font.
    if (m_kind == Kind::Big)
        return code.size() == 2 ? std::uint8_t(code[0]) << 8 | std::uint8_t(code[1]) : 0;
    return code.size() == 1 ? std::uint8_t(code[0]) : 0;
}
