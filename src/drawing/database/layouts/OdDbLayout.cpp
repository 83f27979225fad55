#include "drawing/database/layouts/OdDbLayout.h"

#include "drawing/database/OdDbDatabase.h"
#include "drawing/database/filing/FlagBits.h"
#include "drawing/database/tables/OdDbBlockTableRecord.h"
#include "drawing/database/views/OdAbstractViewPE.h"
#include "drawing/database/views/OdDbViewport.h"

ODRX_DEFINE(OdDbLayout, OdDbPlotSettings,
            {.name = "AcDbLayout", .dxfName = "LAYOUT", .dwgType = 82, .since = OdDb::kR13})

namespace {

FlagBits flagsOf(OdDbLayout::Data& layout)
{
    return {{1, layout.psltscale}, {2, layout.space.limcheck}};
}

} // namespace

bool OdDbLayout::isModelLayout() const
{
    return database() && m_data.block == database()->getModelSpaceId();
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
    const OdDbObjectId overall = std::exchange(m_loadedOverall, {});
    if (const auto block = m_data.block.open<OdDbBlockTableRecord>(); block && overall.open<OdDbViewport>())
        block->swapLoaded(overall, overallVportId());
}

void OdDbLayout::fileDxf(OdDbDxfFiler& file)
{
    OdDbPlotSettings::fileDxf(file);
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
