/*
 * Files a layout to DWG and DXF, and works out which paper its sheet plots on and which viewports
 * belong to it. For a sheet without paper, plottedSettings turns to the limits and then to what
 * plottedContent gathers from the block, and returns the result without changing the layout. The
 * order of entities in the block matters: the first viewport found there is taken as the sheet's
 * own. Loading from DWG therefore has two steps, fileDwg keeping the id that the file lists first
 * and afterLoad acting on it.
 */
#include "drawing/database/layouts/OdDbLayout.h"

#include "drawing/database/InsertUnits.h"
#include "drawing/database/OdDbDatabase.h"
#include "drawing/database/filing/FlagBits.h"
#include "drawing/database/tables/OdDbBlockTableRecord.h"
#include "drawing/database/tables/OdDbLayerTableRecord.h"
#include "drawing/database/views/OdAbstractViewPE.h"
#include "drawing/database/views/OdDbViewport.h"

ODRX_DEFINE(OdDbLayout, OdDbPlotSettings,
            {.name = "AcDbLayout", .dxfName = "LAYOUT", .dwgType = 82, .since = OdDb::kR13})

namespace {

FlagBits flagsOf(OdDbLayout::Data& layout)
{
    return {{1, layout.psltscale}, {2, layout.space.limcheck}};
}

/// The page set-up `own` with the sheet as its paper, seen the way round that the sheet is, at 1:1.
OdDbPlotSettings::Data onSheet(OdDbPlotSettings::Data own, const OdGeExtents2d& sheet, const SheetUnit& unit)
{
    // An imperial sheet unit of 304.8 mm gives a ratio of 304.8 / 25.4 = 12 inches of paper to the
    // unit. A sheet 10 units wide then gets a paper 3048 mm wide, since paper sizes stay in
    // millimetres.
    constexpr double kMillimetresPerInch = 25.4;
    // Paper units in one unit of the sheet.
    const double ratio = unit.millimetres / (unit.isImperial ? kMillimetresPerInch : 1);
    own.paperUnits = unit.isImperial ? OdDbPlotSettings::kInches : OdDbPlotSettings::kMillimeters;
    own.paperSize = sheet.diagonal() * unit.millimetres;
    // Margins, rotation and plot origin must be cleared, or sheetAreaOf would shift or turn the
    // paper. Without them it returns `sheet` itself: the image origin is -min * ratio, and the
    // scale of 1 / ratio takes that back to min.
    own.leftMargin = own.bottomMargin = own.rightMargin = own.topMargin = 0;
    own.rotation = OdDbPlotSettings::k0degrees;
    own.plotOrigin = {};
    // The corner of the paper lies on that of the sheet.
    own.paperImageOrigin = OdGePoint2d() - sheet.min.asVector() * ratio;
    own.scaleNumerator = ratio;
    own.scaleDenominator = 1;
    // Scale to fit is left alone. Otherwise only a ratio of 1 is a standard scale; another ratio
    // gets type 0, the same value as kScaleToFit, so usesStandardScale is what tells the two
    // apart.
    if (!(own.usesStandardScale && own.standardScaleType == OdDbPlotSettings::kScaleToFit)) {
        own.usesStandardScale = ratio == 1;
        own.standardScaleType = own.usesStandardScale ? OdDbPlotSettings::kScaleOneToOne : std::int16_t(0);
        own.standardScale = ratio;
    }
    return own;
}

/// A new layout's paper under the page set-up `own`: what that says of the device, the plot styles and the
/// lineweights stays.
OdDbPlotSettings::Data onNewSheet(const OdDbPlotSettings::Data& own, OdDbPlotSettings::Data sheet)
{
    // Fields not listed here, such as the paper, margins, rotation, scale and plot area, keep
    // their value from `sheet`. A field added to Data does so too until it gets a line here.
    sheet.pageSetupName = own.pageSetupName;
    sheet.deviceName = own.deviceName;
    sheet.styleSheet = own.styleSheet;
    sheet.plotsPlotStyles = own.plotsPlotStyles;
    sheet.showsPlotStyles = own.showsPlotStyles;
    sheet.printsLineweights = own.printsLineweights;
    sheet.scalesLineweights = own.scalesLineweights;
    sheet.drawsViewportsFirst = own.drawsViewportsFirst;
    sheet.plotsViewportBorders = own.plotsViewportBorders;
    sheet.plotsHidden = own.plotsHidden;
    sheet.otherFlags = own.otherFlags;
    sheet.shadePlotMode = own.shadePlotMode;
    sheet.shadePlotResolution = own.shadePlotResolution;
    sheet.shadePlotDpi = own.shadePlotDpi;
    sheet.shadePlotStyle = own.shadePlotStyle;
    return sheet;
}

bool hasArea(const OdGeExtents2d& box)
{
    return box.isValid() && box.diagonal().x > 0 && box.diagonal().y > 0;
}

} // namespace

// Limits equal to the defaults of OdDbSpaceVariables count as unset even if they span an area, but
// both corners must match. Limits without positive width and height are unset too.
bool areLimitsSet(const OdDbSpaceVariables& space)
{
    const OdDbSpaceVariables unset;
    const OdGeVector2d size = space.limmax - space.limmin;
    return size.x > 0 && size.y > 0 && !(space.limmin == unset.limmin && space.limmax == unset.limmax);
}

// The block decides, not the name or the tab order. A true result implies a database, which lets
// callers dereference database() after it.
bool OdDbLayout::isModelLayout() const
{
    return database() && m_data.block == database()->getModelSpaceId();
}

const OdDbSpaceVariables& OdDbLayout::spaceVariables() const
{
    const OdDbDatabase* drawing = database();
    if (drawing && isModelLayout())
        return drawing->header().model;
    return drawing && m_data.block == drawing->getPaperSpaceId() ? drawing->header().paper : m_data.space;
}

std::optional<OdDbPlotSettings::Data> OdDbLayout::plottedSettings() const
{
    if (hasPaper() || !database() || isModelLayout())
        return OdDbPlotSettings::plottedSettings();
    const OdDbHeaderVariables& header = database()->header();
    const OdDbSpaceVariables& space = spaceVariables();
    if (areLimitsSet(space))
        return onSheet(plotSettings(), {space.limmin, space.limmax}, sheetUnitOf(header));
    const PlottedContent content = plottedContent();
    const OdGeExtents2d sheet = content.extents.convert2d();
    const OdDbPlotSettings::Data fresh = onNewSheet(plotSettings(), newSheet(header));
    const OdGeExtents2d freshPaper = paperAreaOf(fresh);
    // An empty sheet gets the new paper. So do viewports from (10, 10) to (200, 150) on A4 across,
    // which covers (-20, -7.5) to (277, 202.5); one that reaches x = 400 makes the extents the
    // sheet instead.
    if (!hasArea(sheet) ||
        (content.holdsOnlyViewports && freshPaper.contains(sheet.min) && freshPaper.contains(sheet.max)))
        return fresh;
    return onSheet(plotSettings(), sheet, sheetUnitOf(header));
}

OdGeExtents3d OdDbLayout::plottedExtents() const
{
    return plottedContent().extents;
}

OdDbLayout::PlottedContent OdDbLayout::plottedContent() const
{
    PlottedContent content;
    const auto block = m_data.block.open<OdDbBlockTableRecord>();
    if (!block || isModelLayout())
        return content;
    // The sheet's own viewport is left out, so that it neither widens the extents nor counts as
    // content. An entity whose layer cannot be opened still counts.
    const OdDbObjectId overall = overallVportId();
    for (const auto& entity : block->entities()) {
        const auto layer = entity->layerId().open<OdDbLayerTableRecord>();
        if (entity->objectId() == overall || !entity->isVisible() || (layer && !layer->isPlotted()))
            continue;
        content.extents.addExt(entity->getGeomExtents());
        content.holdsOnlyViewports = content.holdsOnlyViewports && entity->isKindOf(OdDbViewport::desc());
    }
    return content;
}

OdDbObjectIdArray OdDbLayout::viewportIds() const
{
    if (isModelLayout())
        return tiledViewportIds(*database());
    OdDbObjectIdArray ids;
    if (const auto block = m_data.block.open<OdDbBlockTableRecord>())
        std::ranges::copy_if(block->allEntityIds(), std::back_inserter(ids),
                             [](OdDbObjectId id) { return bool(id.open<OdDbViewport>()); });
    return ids;
}

OdDbObjectId OdDbLayout::overallVportId() const
{
    const auto block = m_data.block.open<OdDbBlockTableRecord>();
    if (!block || isModelLayout())
        return {};
    const OdDbObjectIdArray& ids = block->allEntityIds();
    const auto first = std::ranges::find_if(ids, [](OdDbObjectId id) { return bool(id.open<OdDbViewport>()); });
    return first == ids.end() ? OdDbObjectId() : *first;
}

OdDbObjectId OdDbLayout::activeViewportId() const
{
    if (isModelLayout())
        return activeTileId(*database());
    // The stored viewport counts only while it still belongs to this sheet's block and is on.
    // Otherwise the sheet's own viewport stands in, which may be null.
    const auto active = m_data.activeViewport.open<OdDbViewport>();
    return active && active->ownerId() == m_data.block && active->data().isOn ? m_data.activeViewport
                                                                              : overallVportId();
}

void OdDbLayout::fileDwg(OdDbDwgFiler& file)
{
    OdDbPlotSettings::fileDwg(file);
    OdDbSpaceVariables& space = m_data.space;
    OdDbUcs& ucs = space.ucs;
    file(m_data.name, m_data.tabOrder);
    flagsOf(m_data).file<std::uint16_t>(file);
    file(space.insbase);
    file.rawPoint(space.limmin);
    file.rawPoint(space.limmax);
    file(ucs.origin, ucs.xAxis, ucs.yAxis, ucs.elevation, ucs.orthographicType, space.extmin, space.extmax);
    file.softPointer(m_data.block);
    file.softPointer(m_data.activeViewport);
    file.hardPointer(ucs.baseId);
    file.hardPointer(ucs.namedId);
    // Only real files of this format carry the list. When writing, viewportIds puts the sheet's
    // own viewport first, which is why the front entry is kept when reading; the model writes an
    // empty list.
    if (file.isFile() && file.since(OdDb::kR2004)) {
        OdDbObjectIdArray viewports = file.isWriting() && !isModelLayout() ? viewportIds() : OdDbObjectIdArray();
        file.references(viewports, OdDb::kSoftPointer);
        if (!file.isWriting() && !viewports.empty())
            m_loadedOverall = viewports.front();
    }
}

// Some programs make the sheet's own viewport after the floating ones. Everywhere else it is taken to be the first.
void OdDbLayout::afterLoad()
{
    OdDbPlotSettings::afterLoad();
    // Taking the id out clears it, so a second call has nothing to swap.
    const OdDbObjectId overall = std::exchange(m_loadedOverall, {});
    if (const auto block = m_data.block.open<OdDbBlockTableRecord>(); block && overall.open<OdDbViewport>())
        block->swapLoaded(overall, overallVportId());
}

void OdDbLayout::fileDxf(OdDbDxfFiler& file)
{
    OdDbPlotSettings::fileDxf(file);
    // The codes 1, 70 and 76 occur in the page set-up as well, with other meanings. The subclass
    // marker separates the two groups, so the base must be filed before it.
    file.subclass("AcDbLayout");
    OdDbSpaceVariables& space = m_data.space;
    file(1, m_data.name);
    flagsOf(m_data).file(file, 70);
    file(71, m_data.tabOrder);
    file(10, space.limmin);
    file(11, space.limmax);
    file(12, space.insbase);
    file(14, space.extmin);
    file(15, space.extmax);
    file(146, space.ucs.elevation);
    file(13, space.ucs.origin);
    file(16, space.ucs.xAxis);
    file(17, space.ucs.yAxis);
    file(76, space.ucs.orthographicType);
    file(330, m_data.block);
    file.optional(331, m_data.activeViewport);
    file.optional(345, space.ucs.namedId);
    file.optional(346, space.ucs.baseId);
}
