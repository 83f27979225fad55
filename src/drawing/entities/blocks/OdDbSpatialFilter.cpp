#include "drawing/entities/blocks/OdDbSpatialFilter.h"

#include "drawing/database/objects/OdDbDictionary.h"
#include "drawing/entities/images/ClipFrame.h"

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
    if (isOn && !plane)
        plane = 0;
    return isOn ? &*plane : nullptr;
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
    return OdGiClip{m_data.worldToBlock * m_data.worldToBoundary.inverse(), clipPolygon(m_data.boundary)};
}

void OdDbSpatialFilter::fileDwg(OdDbDwgFiler& file)
{
    OdDbObject::fileDwg(file);
    file.list<std::uint16_t>(m_data.boundary, [&](OdGePoint2d& point) { file.rawPoint(point); });
    file(m_data.normal, m_data.origin);
    file.bitShort(m_data.isEnabled);
    for (std::optional<double>* plane : {&m_data.frontClip, &m_data.backClip}) {
        bool isOn = plane->has_value();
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
    filePlane(72, 40, m_data.frontClip);
    filePlane(73, 41, m_data.backClip);
    fileMatrices(m_data, [&](double& entry) { file(40, entry); });
}
