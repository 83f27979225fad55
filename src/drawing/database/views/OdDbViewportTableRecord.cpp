/*
 * Files a tile of the model space window: its corners, camera, drafting aids and appearance. DWG
 * and DXF group the same settings differently, and DXF replaces the width of the view by an aspect
 * ratio and packs several switches into shared integers. Those packed values go through locals and
 * are spread over the members again after reading.
 */
#include "drawing/database/views/OdDbViewportTableRecord.h"

ODRX_DEFINE(OdDbViewportTableRecord, OdDbSymbolTableRecord,
            {.name = "AcDbViewportTableRecord", .dxfName = "VPORT", .dwgType = 65})

namespace {

// This bit shares group 71 with the view mode, which makes no use of it.
constexpr int kFollowsUcs = 8;

void fileAids(OdDbDxfFiler& file, OdDbDraftingAids& aids)
{
    // Two switches of the icon share one integer, which is packed here and unpacked after it has
    // been filed.
    int icon = aids.ucsIcon();
    file(72, aids.circleSides);
    file(73, aids.isFastZoomOn);
    file(74, icon);
    file(75, aids.isSnapOn);
    file(76, aids.isGridOn);
    file(77, aids.isSnapIsometric);
    file(78, aids.snapIsoPair);
    aids.setUcsIcon(icon);
}

} // namespace

void OdDbViewportTableRecord::setCorners(const OdGePoint2d& lowerLeft, const OdGePoint2d& upperRight)
{
    assertWriteEnabled();
    m_lowerLeft = lowerLeft;
    m_upperRight = upperRight;
}

OdDbViewSettings& OdDbViewportTableRecord::editView()
{
    assertWriteEnabled();
    return m_view;
}

void OdDbViewportTableRecord::fileDwg(OdDbDwgFiler& file)
{
    OdDbSymbolTableRecord::fileDwg(file);
    OdDbDraftingAids& aids = m_view.aids;
    m_view.camera.fileInRecord(file);
    m_view.appearance.fileInRecord(file);
    file.rawPoint(m_lowerLeft);
    file.rawPoint(m_upperRight);
    file(aids.followsUcs, aids.circleSides, aids.isFastZoomOn, aids.isUcsIconVisible, aids.isUcsIconAtOrigin,
         aids.isGridOn);
    file.rawPoint(aids.gridSpacing);
    file(aids.isSnapOn, aids.isSnapIsometric, aids.snapIsoPair, aids.snapAngle);
    file.rawPoint(aids.snapBase);
    file.rawPoint(aids.snapSpacing);
    if (file.since(OdDb::kR2000)) {
        file.constant(false);
        file(m_view.hasOwnUcs);
        m_view.fileUcs(file);
        file.hardPointer(m_view.ucs.namedId);
        file.hardPointer(m_view.ucs.baseId);
    }
    if (file.since(OdDb::kR2007))
        file(aids.gridBehaviour, aids.gridMajor);
}

void OdDbViewportTableRecord::fileDxf(OdDbDxfFiler& file)
{
    OdDbSymbolTableRecord::fileDxf(file);
    file.subclass("AcDbViewportTableRecord");
    fileDxfName(file);
    OdDbCamera& camera = m_view.camera;
    OdDbDraftingAids& aids = m_view.aids;
    file(10, m_lowerLeft);
    file(11, m_upperRight);
    file(12, camera.center);
    file(13, aids.snapBase);
    file(14, aids.snapSpacing);
    file(15, aids.gridSpacing);
    file(16, camera.direction);
    file(17, camera.target);
    // The height is looked for under 40 first, and under 45 if that group is missing.
    if (!file(40, camera.height))
        file(45, camera.height);
    // The width itself is not filed. A view 300 wide and 200 high writes 1.5, and reading gives
    // 200 * 1.5 = 300 again. If the height is not positive, 1 is written.
    double aspect = camera.height > 0 && file.isWriting() ? camera.width / camera.height : 1;
    file(41, aspect);
    camera.fileLens(file);
    file.angle(50, aids.snapAngle);
    file.angle(51, camera.twist);
    int mode = camera.viewMode() | (aids.followsUcs ? kFollowsUcs : 0);
    file(71, mode);
    // Height and aspect must both be in before the width is worked out. Writing skips this, since
    // an aspect that fell back to 1 would overwrite the width.
    if (file.isReading()) {
        camera.width = camera.height * aspect;
        camera.setViewMode(mode);
        aids.followsUcs = mode & kFollowsUcs;
    }
    fileAids(file, aids);
    if (file.since(OdDb::kR2000)) {
        file(281, m_view.appearance.renderMode);
        file(65, m_view.hasOwnUcs);
        m_view.fileUcs(file);
    }
    if (file.since(OdDb::kR2007)) {
        m_view.appearance.fileStyle(file);
        file(60, aids.gridBehaviour);
        file(61, aids.gridMajor);
        m_view.appearance.fileLighting(file);
    }
}
