/*
 * Draws a cloud at two levels: subWorldDraw gives a coarse outline for any view, and
 * subViewportDraw as many points as one view deserves. Both reach the file through cloud(), which
 * opens it at first need and remembers a failure. The extents are filed with the path and the
 * placement, so the box and location() do without the file.
 */
#include "drawing/formats/cloud/OdDbPointCloudEx.h"

#include "drawing/database/OdDbHostAppServices.h"
#include "drawing/database/files/AttachedFiles.h"
#include "drawing/database/sink/OdGiWorldDraw.h"
#include "drawing/formats/cloud/CloudFile.h"

#include <numeric>

// The name is our own, since other programs could not read the file that it refers to.
ODRX_DEFINE(OdDbPointCloudEx, OdDbEntity,
            {.name = "TsPointCloud",
             .dxfName = "TSPOINTCLOUD",
             .appName = "TessarIV | Description: Point cloud",
             .proxyFlags = 3071,
             .since = OdDb::kR13})

namespace {

/// Enough to pick the cloud and to zoom to it, in any view.
constexpr std::size_t kOutlinePoints = 20'000;
constexpr double kPointsPerFrame = 1'000'000;
constexpr double kPointsPerPixel = 2;

// The bits 1, 2 and 4 of a corner's index stand for the three axes. Going only from a clear bit to
// a set one draws each of the 12 edges once: corner 5 is joined only to 7.
void drawBox(OdGiWorldDraw& sink, const OdGeExtents3d& box)
{
    const std::array corners = box.corners();
    for (int corner = 0; corner < 8; ++corner) {
        for (int axis : {1, 2, 4}) {
            if (!(corner & axis))
                sink.line(corners[corner], corners[corner | axis]);
        }
    }
}

QStringList pathOf(const OdDbObject& object)
{
    return {static_cast<const OdDbPointCloudEx&>(object).sourcePath()};
}

void setPath(OdDbObject& object, const QStringList& paths)
{
    static_cast<OdDbPointCloudEx&>(object).setSourcePath(paths.at(0));
}

[[maybe_unused]] const bool kPathRegistered = odRegisterAttachedFilePaths(OdDbPointCloudEx::desc(), {pathOf, setPath});

} // namespace

void OdDbPointCloudEx::attach(const QString& path)
{
    assertWriteEnabled();
    // Opened before anything else is changed, so an exception leaves the old cloud in place.
    m_cloud = std::make_shared<CloudFile>(path);
    m_path = path;
    m_placement = {};
    m_extents = cloud()->extents();
}

CloudFile* OdDbPointCloudEx::cloud() const
{
    try {
        if (!m_cloud)
            m_cloud = std::make_shared<CloudFile>(odHostAppServices().findFile(m_path, contextDatabase()));
    } catch (const OdError&) {
        // This is an optional that holds a null pointer, not an empty one, so the test above fails
        // from now on and a missing file is not looked for at every redraw.
        m_cloud = nullptr;
    }
    return m_cloud->get();
}

void OdDbPointCloudEx::fileDwg(OdDbDwgFiler& file)
{
    OdDbEntity::fileDwg(file);
    file.dataVersion(1);
    file(m_path, m_extents.min, m_extents.max);
    for (auto& row : m_placement.entry)
        file(row[0], row[1], row[2], row[3]);
}

void OdDbPointCloudEx::fileDxf(OdDbDxfFiler& file)
{
    OdDbEntity::fileDxf(file);
    file.subclass("TsPointCloud");
    file(1, m_path);
    file(10, m_extents.min);
    file(11, m_extents.max);
    // All the entries share the group code 40, so only their order, row by row, tells them apart.
    for (auto& row : m_placement.entry) {
        for (double& entry : row)
            file(40, entry);
    }
}

bool OdDbPointCloudEx::subWorldDraw(OdGiWorldDraw& sink) const
{
    const OdGiTransformScope placed(sink, m_placement);
    if (sink.isMeasuring() || !cloud()) {
        drawBox(sink, m_extents);
        return true;
    }
    const std::size_t cells = cloud()->cells().size();
    // The added 1 gives each cell a point even when there are more cells than kOutlinePoints. 300
    // cells get 67 each.
    for (std::size_t cell = 0; cell < cells; ++cell)
        sink.pointBatch(cloud()->read(cell, kOutlinePoints / cells + 1));
    return false;
}

void OdDbPointCloudEx::subViewportDraw(OdGiWorldDraw& sink, const OdGiViewport& viewport) const
{
    if (!cloud())
        return;
    std::vector<double> wanted;
    for (const CloudCell& cell : cloud()->cells()) {
        const OdGeExtents3d box = cell.extents.transformedBy(m_placement);
        // The area of a square with the box's diagonal. A diagonal of 100 pixels makes 5,000
        // pixels, and so a wish for at most 10,001 points.
        const double pixels = box.diagonal().lengthSqrd() / 2 / std::pow(viewport.pixelSize(box.center()), 2);
        wanted.push_back(viewport.mayShow(box) ? std::min(double(cell.pointCount), kPointsPerPixel * pixels + 1) : 0);
    }

    // Four million points wanted give a share of 0.25. With every cell hidden the division by zero
    // gives infinity, and the share is 1.
    const double share = std::min(1.0, kPointsPerFrame / std::reduce(wanted.begin(), wanted.end()));
    const OdGiTransformScope placed(sink, m_placement);
    for (std::size_t cell = 0; cell < wanted.size(); ++cell) {
        // Rounding up leaves each visible cell that has points at least one. A hidden cell asks
        // for 0, which frees its batch and returns null.
        if (const auto batch = cloud()->sample(cell, std::uint64_t(std::ceil(wanted[cell] * share))))
            sink.pointBatch(batch);
    }
}

OdResult OdDbPointCloudEx::subTransformBy(const OdGeMatrix3d& matrix)
{
    // On the left, so that it acts after the earlier placement. The extents stay in the file's
    // coordinates.
    m_placement = matrix * m_placement;
    return eOk;
}
