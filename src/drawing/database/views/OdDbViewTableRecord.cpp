/*
 * Stores and files the record of a named view: its view settings, a paper space flag, a camera
 * plot flag and a live section. One statement in a filer both reads and writes, depending on the
 * direction of the filer, so the order of the DWG statements is the layout of the record. The
 * setter and editView check for write access first, while the filers work on the members directly.
 */
#include "drawing/database/views/OdDbViewTableRecord.h"

ODRX_DEFINE(OdDbViewTableRecord, OdDbSymbolTableRecord,
            {.name = "AcDbViewTableRecord", .dxfName = "VIEW", .dwgType = 61})

void OdDbViewTableRecord::setIsPaperspaceView(bool isPaperSpace)
{
    assertWriteEnabled();
    m_isPaperSpace = isPaperSpace;
}

OdDbViewSettings& OdDbViewTableRecord::editView()
{
    assertWriteEnabled();
    return m_view;
}

void OdDbViewTableRecord::fileDwg(OdDbDwgFiler& file)
{
    OdDbSymbolTableRecord::fileDwg(file);
    m_view.camera.fileInRecord(file);
    m_view.appearance.fileInRecord(file);
    file(m_isPaperSpace);
    // Older formats hold no such flag, so reading one clears it; writing one leaves the member
    // alone.
    if (file.since(OdDb::kR2000))
        file(m_view.hasOwnUcs);
    else if (file.isReading())
        m_view.hasOwnUcs = false;
    // The flag has just been filed, so on reading it already tells whether UCS data follows. The
    // base handle precedes the named one here, the reverse of the order in OdDbViewport.
    if (file.since(OdDb::kR2000) && m_view.hasOwnUcs) {
        m_view.fileUcs(file);
        file.hardPointer(m_view.ucs.baseId);
        file.hardPointer(m_view.ucs.namedId);
    }
    if (file.since(OdDb::kR2007)) {
        file(m_isCameraPlottable);
        file.softPointer(m_liveSection);
    }
}

void OdDbViewTableRecord::fileDxf(OdDbDxfFiler& file)
{
    OdDbSymbolTableRecord::fileDxf(file);
    file.subclass("AcDbViewTableRecord");
    // Only the lowest of the returned flags counts: 65 gives true and 64 gives false.
    m_isPaperSpace = fileDxfName(file, m_isPaperSpace) & 1;
    OdDbCamera& camera = m_view.camera;
    file(40, camera.height);
    file(10, camera.center);
    file(41, camera.width);
    file(11, camera.direction);
    file(12, camera.target);
    camera.fileLens(file);
    file.angle(50, camera.twist);
    if (int mode = camera.viewMode(); file(71, mode))
        camera.setViewMode(mode);
    if (file.since(OdDb::kR2000)) {
        file(281, m_view.appearance.renderMode);
        // A missing group clears the flag, so the test below does not go by a stale value.
        if (!file(72, m_view.hasOwnUcs))
            m_view.hasOwnUcs = false;
        if (m_view.hasOwnUcs)
            m_view.fileUcs(file);
    }
    if (file.since(OdDb::kR2007)) {
        file(73, m_isCameraPlottable);
        m_view.appearance.fileStyle(file);
        file.optional(334, m_liveSection);
        file.optional(361, m_view.appearance.sun);
    }
}
