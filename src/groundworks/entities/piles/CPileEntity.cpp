/*
 * Files and draws a single pile from its record. Reading, setRecord and selectAttribute each
 * finish by rebuilding the display path, and drawing then uses that stored path. The draw mode
 * chooses between the axis, the discs and the faceted solid, which also takes any mode without a
 * case of its own.
 */
#include "groundworks/entities/piles/CPileEntity.h"

#include "groundworks/entities/piles/PileDrawing.h"
#include "groundworks/model/GroundworksClass.h"

ODRX_DEFINE(CPileEntity, OdDbEntity,
            groundworksClass("CPileEntity", "PILEENTITY",
                             "BRENVIKVIEW | Description: BRENVIK View - Application created with the kernel Tessar(C) "
                             "owned by Orvanel"))

namespace {

/// A record that the walk cannot follow keeps the path that it was filed with.
void rebuildKeepingPath(PileRecord& pile)
{
    try {
        rebuild(pile, singlePilePath);
    } catch (const OdError&) {
    }
}

} // namespace

void CPileEntity::setRecord(const PileRecord& pile)
{
    change(m_pile, pile);
    rebuildKeepingPath(m_pile);
}

void CPileEntity::selectAttribute(const QString& name)
{
    // Comes before the write check, so an unknown name asks for no write access.
    if (!m_pile.columns.contains(name))
        return;
    assertWriteEnabled();
    selectColumn(m_pile, name);
    rebuildKeepingPath(m_pile);
}

void CPileEntity::fileDwg(OdDbDwgFiler& file)
{
    OdDbEntity::fileDwg(file);
    file.dataVersion(kVersion);
    m_pile.fileSettings(file);
    // A version 1 record has no parent handle here; its records follow the settings directly.
    file.since(2, m_parentHandle);
    m_pile.fileRecords(file);
    if (file.isReading())
        rebuildKeepingPath(m_pile);
}

void CPileEntity::fileDxf(OdDbDxfFiler& file)
{
    OdDbEntity::fileDxf(file);
    fileDxfMarker(file, "CPileEntity");
}

bool CPileEntity::subWorldDraw(OdGiWorldDraw& sink) const
{
    switch (m_pile.drawMode) {
    case PileRecord::kAxis:
        drawPileAxis(sink, m_pile, [&](const OdGePoint3d& offset) { return m_pile.placed(offset, false); });
        break;
    case PileRecord::kDiscs:
        drawPileDiscs(sink, m_pile, [&](const OdGePoint3d& offset) { return m_pile.placed(offset, true); });
        break;
    default: {
        PileSections sections;
        for (const OdGePoint3d& offset : m_pile.path) {
            const OdGePoint3d centre = m_pile.placed(offset, true);
            sections.push_back({centre, {pileRing(centre, m_pile.diameter / 2, m_pile.facets())}});
        }
        // Each section is one circle about its centre, so its caps can be fans from there.
        drawPileSolid(sink, m_pile, sections, true);
    }
    }
    // Nothing depends on the view.
    return true;
}

OdResult CPileEntity::subTransformBy(const OdGeMatrix3d& matrix)
{
    // The path holds offsets from this point, so it needs no rebuild.
    m_pile.basePoint = matrix * m_pile.basePoint;
    return eOk;
}
