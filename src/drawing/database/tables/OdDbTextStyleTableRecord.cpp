/*
 * Stores text styles, and shape files as records of the same table told apart by isShapeFile. Font
 * files live in the record's own data, while a typeface with its bold and italic bits lives in
 * extended data, and font() joins the two. The shape file functions search the table by file name,
 * because such records have no name to look up.
 */
#include "drawing/database/tables/OdDbTextStyleTableRecord.h"

#include "drawing/database/filing/FlagBits.h"
#include "drawing/database/tables/OdDbSymbolTable.h"

ODRX_DEFINE(OdDbTextStyleTableRecord, OdDbSymbolTableRecord,
            {.name = "AcDbTextStyleTableRecord", .dxfName = "STYLE", .dwgType = 53})

namespace {

const QString kTypefaceApp = QStringLiteral("ACAD");
constexpr std::int64_t kItalic = 0x1000000;
constexpr std::int64_t kBold = 0x2000000;
constexpr std::int64_t kVariablePitchSans = 0x22;

FlagBits generationFlags(OdDbTextStyleTableRecord::Data& data)
{
    return {{2, data.isBackwards}, {4, data.isUpsideDown}};
}

} // namespace

OdGiFont OdDbTextStyleTableRecord::font() const
{
    OdGiFont font;
    font.fileName = m_data.fileName;
    font.bigFontFileName = m_data.bigFontFileName;
    // Relies on the order that setTypeface writes: the typeface name first, the style bits last.
    // Without this data the font has only its file names.
    if (const OdResBufList* items = xData(kTypefaceApp); items && !items->empty()) {
        font.typeface = items->front().text();
        font.isBold = items->back().integer() & kBold;
        font.isItalic = items->back().integer() & kItalic;
    }
    return font;
}

void OdDbTextStyleTableRecord::setFileName(const QString& fileName)
{
    if (fileName == m_data.fileName)
        return;
    edit().fileName = fileName;
    setXData(kTypefaceApp, {});
}

void OdDbTextStyleTableRecord::setTypeface(const QString& typeface, bool isBold, bool isItalic)
{
    // Bold alone gives 0x22 | 0x2000000 = 0x2000022. font() tests only the bold and italic bits,
    // so the low byte does not affect it.
    setXData(kTypefaceApp,
             {{1000, typeface}, {1071, kVariablePitchSans | (isBold ? kBold : 0) | (isItalic ? kItalic : 0)}});
}

void OdDbTextStyleTableRecord::fileDwg(OdDbDwgFiler& file)
{
    OdDbSymbolTableRecord::fileDwg(file);
    file(m_data.isShapeFile, m_data.isVertical, m_data.textSize, m_data.xScale, m_data.obliquingAngle);
    // Backwards and upside down together are filed as 2 | 4 = 6, in a single byte here and under
    // code 71 in DXF.
    generationFlags(m_data).file<std::uint8_t>(file);
    file(m_data.priorSize, m_data.fileName, m_data.bigFontFileName);
}

void OdDbTextStyleTableRecord::fileDxf(OdDbDxfFiler& file)
{
    OdDbSymbolTableRecord::fileDxf(file);
    file.subclass("AcDbTextStyleTableRecord");
    const FlagBits flags{{1, m_data.isShapeFile}, {4, m_data.isVertical}};
    // The packed bits go out through the base class, which adds its reference flags to code 70 and
    // hands back this class's bits. A vertical shape file passes 1 | 4 = 5.
    flags.unpack(fileDxfName(file, flags.packed()));
    file(40, m_data.textSize);
    file(41, m_data.xScale);
    file.angle(50, m_data.obliquingAngle);
    generationFlags(m_data).file(file, 71);
    file(42, m_data.priorSize);
    file(3, m_data.fileName);
    file(4, m_data.bigFontFileName);
}

OdDbObjectId findShapeFile(const OdDbDatabase& database, const QString& fileName)
{
    for (const auto& style : openTable(database, OdDb::kTextStyleTable)->records<OdDbTextStyleTableRecord>()) {
        if (style->isShapeFile() && style->data().fileName.compare(fileName, Qt::CaseInsensitive) == 0)
            return style->objectId();
    }
    return {};
}

OdDbObjectId findOrAddShapeFile(OdDbDatabase& database, const QString& fileName)
{
    if (const OdDbObjectId id = findShapeFile(database, fileName))
        return id;
    // The record is filled in before it joins the table, so it is never there without the flag and
    // file name that findShapeFile looks for.
    const auto record = OdDbTextStyleTableRecord::createObject();
    record->edit().isShapeFile = true;
    record->edit().fileName = fileName;
    return openTableForWrite(database, OdDb::kTextStyleTable)->add(record);
}
