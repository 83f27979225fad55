/*
 * Keeps a clip boundary with the matrices that place it, and turns them into a clip in the block's
 * coordinates. A reference's filter is found through its extension dictionary. When the clip is
 * asked for, an xrecord on the filter may replace the boundary by a hole, which inverts the clip.
 * The same filing code reads and writes, so the order of its calls is the file's layout.
 */
#include "drawing/entities/blocks/OdDbSpatialFilter.h"

#include "drawing/database/objects/OdDbDictionary.h"
#include "drawing/database/objects/OdDbXrecord.h"
#include "drawing/entities/images/ClipFrame.h"

#include <map>

ODRX_DEFINE(OdDbSpatialFilter, OdDbObject,
            {.name = "AcDbSpatialFilter", .dxfName = "SPATIAL_FILTER", .since = OdDb::kR13})

namespace {

template <class FileEntry>
void fileMatrices(OdDbSpatialFilter::Data& data, FileEntry fileEntry)
{
    for (OdGeMatrix3d* matrix : {&data.worldToBlock, &data.worldToBoundary}) {
        for (auto& row : matrix->entry)
            std::ranges::for_each(row, fileEntry);
    }
}

/// The distance to file after the switch; null when the plane is off.
double* planeDistance(std::optional<double>& plane, bool isOn)
{
    // A plane just read as on has no distance yet; 0 gives the filer a place to read into.
    if (isOn && !plane)
        plane = 0;
    return isOn ? &*plane : nullptr;
}

/// For older programs an inverted boundary is stored as a ring round the block. The hole itself is in an xrecord,
/// followed by the ring that it was turned into; it is stale if such a program has changed the boundary since.
OdGePoint2dArray invertedBoundary(const OdDbSpatialFilter& filter)
{
    const auto record = filter.extensionEntry("ACAD_XREC_ROUNDTRIP").open<OdDbXrecord>();
    if (!record)
        return {};
    std::map<QString, OdGePoint2dArray> lists;
    QString name;
    for (const OdResBuf& item : record->data()) {
        // A 102 item names the list that the points after it belong to.
        if (item.code == 102)
            name = item.text();
        else if (item.code == 10)
            lists[name].push_back(item.point().convert2d());
    }
    // A missing comparison list comes out empty here, so it cannot match a boundary of two or more
    // points.
    const bool isCurrent = std::ranges::equal(lists["ACAD_INVERTEDCLIP_ROUNDTRIP_COMPARE"], filter.data().boundary,
                                              [](const auto& a, const auto& b) {
                                                  return a.isEqualTo(b, {1e-6, 1e-6});
                                              });
    return isCurrent ? lists["ACAD_INVERTEDCLIP_ROUNDTRIP"] : OdGePoint2dArray();
}

} // namespace

OdSmartPtr<const OdDbSpatialFilter> OdDbSpatialFilter::of(const OdDbObject& blockReference)
{
    if (!blockReference.extensionDictionary())
        return {};
    const auto filters = blockReference.extensionEntry("ACAD_FILTER").open<OdDbDictionary>();
    return filters ? filters->getAt("SPATIAL").open<OdDbSpatialFilter>() : nullptr;
}

std::optional<OdGiClip> OdDbSpatialFilter::clip() const
{
    if (!m_data.isEnabled || m_data.boundary.size() < 2)
        return std::nullopt;
    const OdGePoint2dArray hole = invertedBoundary(*this);
    const bool isInverted = hole.size() >= 2;
    // Goes from the boundary to the world and on to the block. If worldToBoundary moves by -10 in
    // X and worldToBlock by -4, the boundary's origin lies at 10 in the world and at 6 in the
    // block.
    return OdGiClip{m_data.worldToBlock * m_data.worldToBoundary.inverse(),
                    clipPolygon(isInverted ? hole : m_data.boundary), isInverted};
}

void OdDbSpatialFilter::fileDwg(OdDbDwgFiler& file)
{
    OdDbObject::fileDwg(file);
    file.list<std::uint16_t>(m_data.boundary, [&](OdGePoint2d& point) { file.rawPoint(point); });
    file(m_data.normal, m_data.origin);
    file.bitShort(m_data.isEnabled);
    for (std::optional<double>* plane : {&m_data.frontClip, &m_data.backClip}) {
        bool isOn = plane->has_value();
        // Reading replaces the switch with the file's, so this must come before the distance is
        // looked at.
        file.bitShort(isOn);
        if (double* distance = planeDistance(*plane, isOn))
            file(*distance);
    }
    fileMatrices(m_data, [&](double& entry) { file(entry); });
}

void OdDbSpatialFilter::fileDxf(OdDbDxfFiler& file)
{
    OdDbObject::fileDxf(file);
    file.subclass("AcDbFilter");
    file.subclass("AcDbSpatialFilter");
    file.counted(70, m_data.boundary, [&](OdGePoint2d& point) { file(10, point); });
    file(210, m_data.normal);
    file(11, m_data.origin);
    file(71, m_data.isEnabled);
    const auto filePlane = [&](int switchCode, int distanceCode, std::optional<double>& plane) {
        bool isOn = plane.has_value();
        file(switchCode, isOn);
        if (double* distance = planeDistance(plane, isOn))
            file(distanceCode, *distance);
    };
    // Code 40 serves both the front distance and the matrix entries, so order alone tells them
    // apart: with 72 at 0, the first 40 is already a matrix entry.
    filePlane(72, 40, m_data.frontClip);
    filePlane(73, 41, m_data.backClip);
    fileMatrices(m_data, [&](double& entry) { file(40, entry); });
}
