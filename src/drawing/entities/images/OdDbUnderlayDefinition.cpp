/*
 * Stores which file and which item in it an underlay shows, with the same record for PDF, DWF and
 * DGN. Only the PDF definition measures its page, by searching the file's text for a page box and
 * remembering the result for that file name.
 */
#include "drawing/entities/images/OdDbUnderlayDefinition.h"

#include "drawing/database/OdDbHostAppServices.h"
#include "drawing/database/files/AttachedFiles.h"

#include <QFile>
#include <QRegularExpression>

ODRX_DEFINE(OdDbUnderlayDefinition, OdDbObject, {.name = "AcDbUnderlayDefinition"})
ODRX_DEFINE(OdDbPdfDefinition, OdDbUnderlayDefinition,
            {.name = "AcDbPdfDefinition", .dxfName = "PDFDEFINITION", .proxyFlags = 1153, .since = OdDb::kR13})
ODRX_DEFINE(OdDbDwfDefinition, OdDbUnderlayDefinition,
            {.name = "AcDbDwfDefinition", .dxfName = "DWFDEFINITION", .proxyFlags = 1153, .since = OdDb::kR13})
ODRX_DEFINE(OdDbDgnDefinition, OdDbUnderlayDefinition,
            {.name = "AcDbDgnDefinition", .dxfName = "DGNDEFINITION", .proxyFlags = 1153, .since = OdDb::kR13})

namespace {

std::optional<OdGeVector2d> firstMediaBox(const QString& path)
{
    constexpr double kPointsPerInch = 72;
    constexpr qint64 kMostBytesRead = 32 << 20;
    // The fourth number stops at the bracket, so "792]" is captured as 792.
    static const QRegularExpression kBox(R"(/MediaBox\s*\[\s*(\S+)\s+(\S+)\s+(\S+)\s+([^\s\]]+))");
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // Latin-1 turns each byte into one character, so binary parts of the file do not disturb the
    // search. The first box found counts.
    const QRegularExpressionMatch box = kBox.match(QString::fromLatin1(file.read(kMostBytesRead)));
    // Subtracts captures two apart: side(1) uses 3 and 1, side(2) uses 4 and 2. The box [0 0 612
    // 792] gives 8.5 by 11. The absolute value allows the corners in either order.
    const auto side = [&](int first) {
        return std::abs(box.captured(first + 2).toDouble() - box.captured(first).toDouble()) / kPointsPerInch;
    };
    return box.hasMatch() ? std::optional(OdGeVector2d{side(1), side(2)}) : std::nullopt;
}

QStringList pathOf(const OdDbObject& object)
{
    return {static_cast<const OdDbUnderlayDefinition&>(object).data().sourceFileName};
}

void setPath(OdDbObject& object, const QStringList& paths)
{
    static_cast<OdDbUnderlayDefinition&>(object).edit().sourceFileName = paths.at(0);
}

/// For PDF, DWF and DGN files alike.
[[maybe_unused]] const bool kPathRegistered =
    odRegisterAttachedFilePaths(OdDbUnderlayDefinition::desc(), {pathOf, setPath});

} // namespace

void OdDbUnderlayDefinition::fileDwg(OdDbDwgFiler& file)
{
    OdDbObject::fileDwg(file);
    file(m_data.sourceFileName, m_data.itemName);
}

void OdDbUnderlayDefinition::fileDxf(OdDbDxfFiler& file)
{
    OdDbObject::fileDxf(file);
    file.subclass("AcDbUnderlayDefinition");
    file(1, m_data.sourceFileName);
    file(2, m_data.itemName);
}

std::optional<OdGeVector2d> OdDbPdfDefinition::pageSize() const
{
    // Comparing names notices a path changed through edit(), which resets nothing itself. A failed
    // measurement is remembered too, and an empty name equals the initial value, so it gives no
    // size without a search.
    if (m_measuredFile != data().sourceFileName) {
        m_measuredFile = data().sourceFileName;
        m_pageSize =
            firstMediaBox(odHostAppServices().findFile(m_measuredFile, database(), OdDbHostAppServices::kUnderlayFile));
    }
    return m_pageSize;
}
