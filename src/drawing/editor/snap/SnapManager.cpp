/*
 * Finds the snap point for a cursor position and remembers it as the marker to paint. Each snap
 * gathers the entities near the cursor, clears the cached geometry if it is stale, feeds a
 * SnapSearch and keeps the centre of the touched arc for later moves. The geometry cache outlives
 * a prompt, while reset clears the marker and the centres.
 */
#include "drawing/editor/snap/SnapManager.h"

#include "drawing/display/OdGsDevice.h"
#include "drawing/display/OdGsModel.h"
#include "drawing/display/canvas/Colours.h"
#include "drawing/editor/snap/SnapMarker.h"
#include "drawing/editor/snap/SnapSearch.h"

#include <QPainter>

namespace {

constexpr size_t kMaxCachedEntities = 1024;
constexpr size_t kMaxRecentCentres = 6;
constexpr double kDeviationInPixels = 0.02;

/// In a crowd only those nearest to the cursor, so that a move costs the same however dense the drawing is.
std::vector<NestedEntity> entitiesToSnapTo(const OdGsView& view, const QPointF& pixel)
{
    constexpr double kApertures[] = {0.5, 2, 5, SnapManager::kAperture};
    constexpr size_t kCrowd = 6;
    constexpr size_t kMost = 12;
    std::vector<NestedEntity> found;
    // The aperture widens until six entities are found: with 2 at half a pixel and 7 at 2 pixels,
    // the wider ones are not tried.
    for (const double aperture : kApertures) {
        found = view.entitiesNear(pixel, aperture);
        if (found.size() >= kCrowd)
            break;
    }
    found.resize(std::min(found.size(), kMost));
    return found;
}

} // namespace

std::optional<OdGePoint3d> SnapManager::snap(const OdGsView& view, const QPointF& pixel, unsigned modes,
                                             const OdGePoint3d& lastPoint)
{
    const std::vector<NestedEntity> found = entitiesToSnapTo(view, pixel);
    // Before any geometryOf, as it may empty the cache and sets the pixel size used below.
    dropStaleGeometry(view);

    SnapSearch search(view, pixel, kAperture, modes, lastPoint);
    // Deviations are in block coordinates, so a pixel of 0.5 under a scale of 10 counts as 0.05.
    for (const NestedEntity& nested : found) {
        if (const auto entity = nested.id().open<OdDbEntity>())
            search.add(geometryOf(*entity, m_pixelSize / nested.transform.scale()), nested.transform);
        // A block reference has points of its own.
        if (const auto holder = nested.path.front().open<OdDbEntity>(); holder && nested.path.size() > 1)
            search.add(geometryOf(*holder, m_pixelSize), OdGeMatrix3d::kIdentity);
    }
    for (const OdGePoint3d& centre : m_recentCentres)
        search.addPoint({OdDb::kOsModeCen, centre});

    m_marker = search.finish();
    if (search.touchedCentre())
        rememberCentre(*search.touchedCentre());
    return m_marker ? std::optional(m_marker->point) : std::nullopt;
}

void SnapManager::reset()
{
    m_marker.reset();
    m_recentCentres.clear();
}

void SnapManager::paint(QPainter& painter, const OdGsView& view) const
{
    if (!m_marker)
        return;
    const bool isOnDark = isDark(view.device().backgroundColor());
    paintSnapMarker(painter, m_marker->mode, view.worldToDevice(m_marker->point),
                    isOnDark ? kSnapColourOnDark : kSnapColourOnLight);
}

void SnapManager::dropStaleGeometry(const OdGsView& view)
{
    const std::uint64_t revision = view.device().gsModel().revision();
    // Zooming in eightfold makes the chords too coarse: geometry built at 0.8 is dropped at 0.1.
    // Zooming out keeps it.
    const bool isFineEnough = m_pixelSize > 0 && view.pixelSize() > m_pixelSize / 8;
    if (revision == m_revision && isFineEnough && m_geometry.size() < kMaxCachedEntities)
        return;
    m_geometry.clear();
    m_revision = revision;
    m_pixelSize = view.pixelSize();
}

// try_emplace builds the geometry only for an id not yet cached; references to it stay valid while
// others are added.
const SnapGeometry& SnapManager::geometryOf(const OdDbEntity& entity, double pixelSize)
{
    return m_geometry.try_emplace(entity.objectId(), entity, pixelSize * kDeviationInPixels).first->second;
}

void SnapManager::rememberCentre(const OdGePoint3d& centre)
{
    // A centre touched again moves to the back instead of taking a second place.
    std::erase(m_recentCentres, centre);
    m_recentCentres.push_back(centre);
    if (m_recentCentres.size() > kMaxRecentCentres)
        m_recentCentres.pop_front();
}
