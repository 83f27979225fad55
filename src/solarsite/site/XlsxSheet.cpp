/*
 * Reads the text cells of a workbook's first sheet straight from the zip archive and its XML
 * parts. The workbook part names the sheet's relation, the relations part turns that into a path,
 * and the sheet's cells are then read in one pass, with shared strings looked up by index. Cells
 * are placed by their references, so gaps in the file stay gaps in the result. A part that cannot
 * be read whole, or XML that breaks off, gives no sheet rather than half of one, except that
 * missing shared strings count as none.
 */
#include "solarsite/site/XlsxSheet.h"

#include <QFile>
#include <QXmlStreamReader>
#include <unzip.h>

#include <algorithm>
#include <memory>

namespace {

/// A part larger than this is taken for a damaged or hostile file.
constexpr std::uint64_t kLargestPart = 256 << 20;
/// Beyond the last column of the format.
constexpr std::size_t kColumnLimit = 16384;
// Rows are stored by index, so a single row number beyond this would otherwise make the vector
// grow up to it.
constexpr std::size_t kRowLimit = 1048576;

using Archive = std::unique_ptr<void, decltype(&unzClose)>;

// The part's bytes, or nothing when it is absent, too large or damaged. The archive has one
// current file at a time, so a part is opened, read and closed before the next is located.
std::optional<QByteArray> readPart(unzFile archive, const QString& name)
{
    if (unzLocateFile(archive, name.toUtf8().constData(), 1) != UNZ_OK)
        return std::nullopt;
    unz_file_info64 information{};
    // The size is checked before the buffer is allocated, because it comes from the archive
    // itself.
    if (unzGetCurrentFileInfo64(archive, &information, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK ||
        information.uncompressed_size > kLargestPart || unzOpenCurrentFile(archive) != UNZ_OK)
        return std::nullopt;
    QByteArray bytes(qsizetype(information.uncompressed_size), Qt::Uninitialized);
    const int read = unzReadCurrentFile(archive, bytes.data(), unsigned(bytes.size()));
    // Closing is part of the check: after a full read, minizip compares the checksum there and
    // reports a mismatch.
    const bool isWhole = unzCloseCurrentFile(archive) == UNZ_OK && read == bytes.size();
    return isWhole ? std::optional(bytes) : std::nullopt;
}

/// The text of every <t> inside the element at hand, which is then left.
QString textsWithin(QXmlStreamReader& xml)
{
    QString text;
    // A copy, because name() is a view that the next readNext() changes.
    const QString end = xml.name().toString();
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == u"t")
            text += xml.readElementText(QXmlStreamReader::IncludeChildElements);
        else if (xml.isEndElement() && xml.name() == end)
            break;
    }
    return text;
}

// Entries are kept in file order, even empty ones, because cells refer to them by position. The
// runs of a formatted text are joined into one string.
std::vector<QString> sharedStrings(const QByteArray& part)
{
    std::vector<QString> strings;
    QXmlStreamReader xml(part);
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"si")
            strings.push_back(textsWithin(xml));
    }
    return strings;
}

/// The part that the workbook names as its first sheet.
QString firstSheetPart(unzFile archive)
{
    const auto workbook = readPart(archive, "xl/workbook.xml");
    const auto relations = readPart(archive, "xl/_rels/workbook.xml.rels");
    if (!workbook || !relations)
        return {};
    QString relation;
    for (QXmlStreamReader xml(*workbook); !xml.atEnd() && relation.isEmpty();) {
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"sheet") {
            // name() leaves out the prefix, so "r:id" matches here while "sheetId" does not. The
            // outer loop stops once a relation is found, which makes it the first sheet.
            for (const QXmlStreamAttribute& attribute : xml.attributes())
                if (attribute.name() == u"id")
                    relation = attribute.value().toString();
        }
    }
    for (QXmlStreamReader xml(*relations); !xml.atEnd();) {
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"Relationship" &&
            xml.attributes().value("Id") == relation) {
            const QString target = xml.attributes().value("Target").toString();
            // A target with a leading slash counts from the archive's root, others from "xl/":
            // "worksheets/sheet1.xml" becomes "xl/worksheets/sheet1.xml".
            return target.startsWith('/') ? target.mid(1) : "xl/" + target;
        }
    }
    return {};
}

/// "C12" gives column 2.
std::optional<std::size_t> columnOf(QStringView reference)
{
    std::size_t column = 0;
    qsizetype letters = 0;
    for (; letters < reference.size() && reference[letters].isLetter(); ++letters) {
        // Letters are digits in base 26 from A = 1 to Z = 26: "AB7" gives 1, then 1 * 26 + 2 = 28,
        // and so column 27 counted from 0. The limit is tested at each letter, so a long run of
        // letters cannot overflow.
        column = column * 26 + std::size_t(reference[letters].toUpper().unicode() - 'A' + 1);
        if (column > kColumnLimit)
            return std::nullopt;
    }
    return letters ? std::optional(column - 1) : std::nullopt;
}

} // namespace

// Null for a place outside the sheet as well as for a cell without text, so callers need a single
// test. The pointer leads into rows and holds until they change.
const std::optional<QString>* XlsxSheet::cell(std::size_t row, std::size_t column) const
{
    if (row >= rows.size() || column >= rows[row].size() || !rows[row][column])
        return nullptr;
    return &rows[row][column];
}

std::size_t XlsxSheet::columnCount() const
{
    // Rows differ in length, as each ends at its last stored cell; the widest one counts.
    std::size_t count = 0;
    for (const auto& row : rows)
        count = std::max(count, row.size());
    return count;
}

std::optional<XlsxSheet> readFirstXlsxSheet(const QString& path)
{
    const Archive archive(unzOpen64(QFile::encodeName(path).constData()), unzClose);
    if (!archive)
        return std::nullopt;
    const QString sheetPart = firstSheetPart(archive.get());
    const auto sheetBytes = sheetPart.isEmpty() ? std::nullopt : readPart(archive.get(), sheetPart);
    if (!sheetBytes)
        return std::nullopt;
    // A workbook without this part is accepted, since its texts may be stored in the cells.
    const std::vector<QString> strings = sharedStrings(readPart(archive.get(), "xl/sharedStrings.xml").value_or(""));

    XlsxSheet sheet;
    QXmlStreamReader xml(*sheetBytes);
    std::size_t row = 0, column = 0;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"row") {
            bool isNumber = false;
            const std::size_t number = xml.attributes().value("r").toULongLong(&isNumber);
            // The file counts rows from 1: r="5" gives index 4. A row without a number follows the
            // previous one, or stays at the current index while no cell has been stored.
            row = isNumber && number > 0 ? number - 1 : row + (sheet.rows.empty() ? 0 : 1);
            column = 0;
            if (row >= kRowLimit)
                return std::nullopt;
        } else if (xml.name() == u"c") {
            // Without a usable reference the cell takes the column after the previous one.
            if (const auto at = columnOf(xml.attributes().value("r")))
                column = *at;
            const QString type = xml.attributes().value("t").toString();
            std::optional<QString> text;
            QString value;
            QString inlineText;
            while (!xml.atEnd() && !(xml.readNext() == QXmlStreamReader::EndElement && xml.name() == u"c")) {
                if (xml.isStartElement() && xml.name() == u"v")
                    value = xml.readElementText();
                else if (xml.isStartElement() && xml.name() == u"is")
                    inlineText = textsWithin(xml);
            }
            // "s" is an index into the shared strings, "inlineStr" has its text in the cell, and
            // "str" is the text result of a formula. Other cells, such as plain numbers, keep no
            // text, so cell() gives null for them.
            if (type == u"s") {
                bool isIndex = false;
                const std::size_t index = value.toULongLong(&isIndex);
                if (isIndex && index < strings.size())
                    text = strings[index];
            } else if (type == u"inlineStr") {
                text = inlineText;
            } else if (type == u"str") {
                text = value;
            }
            // Growing to the index fills skipped rows with empty ones, and the same holds for
            // columns: a row whose first cell is "C1" gets two blanks before it.
            if (sheet.rows.size() <= row)
                sheet.rows.resize(row + 1);
            auto& cells = sheet.rows[row];
            if (cells.size() <= column)
                cells.resize(column + 1);
            cells[column] = text;
            ++column;
        }
    }
    // atEnd() is also true after a parse error, so the loop's end alone does not prove that the
    // sheet was read through.
    if (xml.hasError())
        return std::nullopt;
    return sheet;
}
