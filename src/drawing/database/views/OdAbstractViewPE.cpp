/*
 * Reads and changes the view settings of an object through OdDbViewHolder, whatever kind of view
 * it is. The setters copy the settings, alter the copy and hand it to setSettings(), which alone
 * writes to the object. The free functions find or choose the active viewport. After a change of
 * UCS or of active viewport, followActiveUcs() brings the header into line.
 */
#include "drawing/database/views/OdAbstractViewPE.h"

#include "drawing/database/OdDbDatabase.h"
#include "drawing/database/layouts/LayoutManager.h"
#include "drawing/database/tables/OdDbBlockTableRecord.h"
#include "drawing/database/tables/OdDbSymbolTable.h"
#include "drawing/database/views/OdDbViewport.h"
#include "drawing/database/views/OdDbViewportTableRecord.h"
#include "drawing/database/views/OdDbVisualStyle.h"

namespace {

// An id that does not open as an OdDbViewport, such as a tile's, gives false.
bool isSheetViewport(OdDbObjectId id)
{
    const auto viewport = id.open<OdDbViewport>();
    return viewport && viewport->isOverall();
}

/// The header repeats the UCS of the active viewport.
void followActiveUcs(OdDbDatabase& database)
{
    const OdDbObjectId active = activeViewportId(database);
    if (!active)
        return;
    // Only the sheet's own viewport works in paper space. A floating one looks into model space,
    // so its UCS goes to the model's variables, as a tile's does.
    const auto space = isSheetViewport(active) ? &OdDbHeaderVariables::paper : &OdDbHeaderVariables::model;
    const OdDbViewSettings settings = OdAbstractViewPE(active).settings();
    if (settings.hasOwnUcs && (database.header().*space).ucs != settings.ucs)
        (database.editHeader().*space).ucs = settings.ucs;
}

} // namespace

OdAbstractViewPE::OdAbstractViewPE(OdDbObjectId viewId) : m_id(viewId)
{
    if (!dynamic_cast<const OdDbViewHolder*>(viewId.safeOpen().get()))
        throw OdError(eNotThatKindOfClass);
}

OdAbstractViewPE::OdAbstractViewPE(const OdDbDatabase& database) : OdAbstractViewPE(activeViewportId(database)) {}

OdDbViewSettings OdAbstractViewPE::settings() const
{
    return dynamic_cast<const OdDbViewHolder&>(*m_id.safeOpen()).view();
}

void OdAbstractViewPE::setSettings(const OdDbViewSettings& changed) const
{
    const OdDbViewSettings before = settings();
    // Equal settings return before the object is opened for write, so setting the same values
    // again leaves no change behind.
    if (changed == before)
        return;
    dynamic_cast<OdDbViewHolder&>(*m_id.safeOpenForWrite()).editView() = changed;
    // The active viewport is looked up afresh and need not be this view, so a new UCS in an
    // inactive view does not reach the header.
    if (changed.ucs != before.ucs || changed.hasOwnUcs != before.hasOwnUcs)
        followActiveUcs(*m_id.database());
}

void OdAbstractViewPE::setCamera(const OdDbCamera& camera) const
{
    OdDbViewSettings changed = settings();
    changed.camera = camera;
    setSettings(changed);
}

void OdAbstractViewPE::setUcs(const OdGePoint3d& origin, const OdGeVector3d& xAxis, const OdGeVector3d& yAxis) const
{
    // Normalizing first makes the test depend on the angle and not on the lengths. (1,0,0) and
    // (-2,0,0) are opposite, their product is zero, and they are refused.
    if (xAxis.normal().crossProduct(yAxis.normal()).isZeroLength())
        throw OdError(eDegenerateGeometry);
    OdDbViewSettings changed = settings();
    // Starting from an empty UCS also clears the elevation, the orthographic type and the links to
    // a named or base UCS, which would not describe the new axes.
    changed.ucs = {};
    changed.ucs.origin = origin;
    changed.ucs.xAxis = xAxis.normal();
    changed.ucs.yAxis = yAxis.normal();
    changed.hasOwnUcs = true;
    setSettings(changed);
}

void OdAbstractViewPE::setVisualStyle(OdDbObjectId visualStyleId) const
{
    OdDbViewSettings changed = settings();
    changed.appearance.visualStyle = visualStyleId;
    // If the id does not open as a visual style, the style is still set but the render mode stays
    // as it was.
    if (const auto style = visualStyleId.open<OdDbVisualStyle>())
        changed.appearance.renderMode = std::uint8_t(style->renderMode());
    setSettings(changed);
}

void OdAbstractViewPE::setBackground(OdDbObjectId backgroundId) const
{
    OdDbViewSettings changed = settings();
    changed.appearance.background = backgroundId;
    setSettings(changed);
}

OdDbObjectId activeViewportId(const OdDbDatabase& database)
{
    const auto layout = currentLayoutId(database).open<OdDbLayout>();
    return layout ? layout->activeViewportId() : OdDbObjectId();
}

void setActiveViewport(OdDbObjectId viewportId)
{
    OdDbDatabase& database = *viewportId.safeOpen()->database();
    if (const auto viewport = viewportId.open<OdDbViewport>()) {
        // The viewport's owner is the block of a layout, which leads to the layout that keeps the
        // active one.
        const auto layout = viewport->ownerId().safeOpen<OdDbBlockTableRecord>()->getLayoutId().safeOpen<OdDbLayout>();
        if (layout->activeViewportId() != viewportId)
            upgradeOpen(*layout)->edit().activeViewport = viewportId;
    } else if (viewportId.safeOpen<OdDbViewportTableRecord>() && database.header().activeTile != viewportId) {
        database.editHeader().activeTile = viewportId;
    }
    // This follows the current layout, so activating a viewport in another layout does not bring
    // that viewport's UCS into the header.
    followActiveUcs(database);
}

OdDbObjectIdArray tiledViewportIds(const OdDbDatabase& database)
{
    OdDbObjectIdArray ids = openTable(database, OdDb::kViewportTable)->recordIds();
    std::erase_if(ids, [](OdDbObjectId id) {
        return symbolName(id).compare(QLatin1String(OdDbViewportTableRecord::kActiveName), Qt::CaseInsensitive) != 0;
    });
    return ids;
}

OdDbObjectId activeTileId(const OdDbDatabase& database)
{
    // Without a valid tile in the header, the first record of the active configuration stands in;
    // without such records the result is null.
    if (database.header().activeTile.isValid())
        return database.header().activeTile;
    const OdDbObjectIdArray tiles = tiledViewportIds(database);
    return tiles.empty() ? OdDbObjectId() : tiles.front();
}

OdDbUcs workingUcs(const OdDbDatabase& database)
{
    const OdDbHeaderVariables& header = database.header();
    // With tilemode on, the viewport is not even looked up. On a sheet, working inside a floating
    // viewport still gives model space's UCS.
    return !header.tilemode && isSheetViewport(activeViewportId(database)) ? header.paper.ucs : header.model.ucs;
}
