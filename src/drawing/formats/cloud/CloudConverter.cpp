/*
 * Turns a source into a cloud file by reading it twice. The first reading surveys its bounds, its
 * colours and a random sample, from which Regions builds a tree of cuts. The second sends each
 * finite point down that tree into RegionStore, as an offset from its region's origin. writeCloud
 * then empties the store region by region. The order matters: the cuts need the finished sample,
 * and colouring by height needs the finished extents.
 */
#include "drawing/formats/cloud/CloudConverter.h"

#include "drawing/database/files/ByteCursor.h"
#include "drawing/database/files/WholeFile.h"
#include "drawing/formats/cloud/CloudFile.h"
#include "drawing/formats/cloud/OdPointCloudDataSource.h"

#include <QColor>
#include <QTemporaryFile>

#include <algorithm>
#include <random>

namespace {

using Point = OdGiPointBatch::Point;

constexpr std::size_t kSamplePoints = 1 << 19;
constexpr std::uint64_t kPointsPerRegion = 1 << 16;
constexpr std::uint64_t kMostRegions = 1 << 12;
/// Points reach the temporary file so many at a time, and a cell has at most so many such blocks.
constexpr std::size_t kBlockPoints = 1 << 11;
constexpr std::size_t kBlocksPerCell = 64;

struct Survey {
    std::uint64_t count = 0;
    OdGeExtents3d extents;
    OdGePoint3dArray sample;
    bool hasColors = false;
    float lowestIntensity = HUGE_VALF;
    float highestIntensity = -HUGE_VALF;
};

Survey surveyed(OdPointCloudDataSource& source)
{
    Survey survey;
    std::mt19937_64 random;
    source.forEachPoint([&](const OdSourcePoint& point) {
        // A NaN or an infinity would spoil the extents and the medians. The second reading leaves
        // out the same points.
        if (!point.position.isFinite())
            return;
        survey.extents.addPoint(point.position);
        // The mask leaves alpha out, so a source whose points are all black counts as having no
        // colours.
        survey.hasColors |= (point.color & RGB_MASK) != 0;
        survey.lowestIntensity = std::min(survey.lowestIntensity, point.intensity);
        survey.highestIntensity = std::max(survey.highestIntensity, point.intensity);
        // Reservoir sampling: point n takes a random place with chance kSamplePoints / n, so early
        // and late points are about equally likely to stay. At n = 1,048,576 that chance is one
        // half.
        if (++survey.count <= kSamplePoints)
            survey.sample.push_back(point.position);
        else if (const std::uint64_t place = random() % survey.count; place < kSamplePoints)
            survey.sample[place] = point.position;
    });
    if (survey.count == 0)
        throw OdError(eInvalidInput, "Point cloud data source is empty!");
    return survey;
}

/// From blue at the bottom to red at the top, darker where the return was weak.
QRgb heightColor(const OdSourcePoint& point, const Survey& survey)
{
    // Where low equals high, 0 / 0 gives a NaN, which fails both comparisons, and `otherwise` is
    // taken. A source of constant intensity thus gets the strength 0.75, a brightness of 0.9.
    const auto share = [](double value, double low, double high, double otherwise) {
        const double part = (value - low) / (high - low);
        return float(part >= 0 && part <= 1 ? part : otherwise);
    };
    const float height = share(point.position.z, survey.extents.min.z, survey.extents.max.z, 0);
    const float strength = share(point.intensity, survey.lowestIntensity, survey.highestIntensity, 0.75);
    return QColor::fromHsvF((1 - height) * 2 / 3, 0.9f, 0.6f + 0.4f * strength).rgb();
}

/// Space halved again and again, each time across its longest side at the median of the sample.
class Regions {
public:
    // The number of regions is a power of two, so that the tree is complete. Ten million points
    // give 10,000,000 / 65,536 + 1 = 153, rounded up to 256.
    explicit Regions(Survey& survey)
        : m_cuts(std::min(std::bit_ceil(survey.count / kPointsPerRegion + 1), kMostRegions)), m_origins(m_cuts.size())
    {
        divide(1, survey.sample);
    }

    std::size_t count() const { return m_origins.size(); }
    const OdGePoint3d& origin(std::size_t region) const { return m_origins[region]; }
    // The leaves are the nodes from count() to 2 * count() - 1. With 4 regions, a point above the
    // first cut and below the next goes from node 1 to 3 to 6, which is region 2. A point on a cut
    // goes to the upper side.
    std::size_t find(const OdGePoint3d& point) const
    {
        std::size_t node = 1;
        while (node < count())
            node = 2 * node + (point[m_cuts[node].axis] >= m_cuts[node].at);
        return node - count();
    }

private:
    struct Cut {
        int axis = 0;
        double at = 0;
    };

    void divide(std::size_t node, std::span<OdGePoint3d> sample)
    {
        OdGeExtents3d box;
        for (const OdGePoint3d& point : sample)
            box.addPoint(point);
        // The box is never empty here: a full sample of 524,288 points leaves at least 128 for
        // each of 4,096 regions, and a smaller one is cut into fewer.
        if (node >= count()) {
            m_origins[node - count()] = box.center();
            return;
        }
        const int axis = std::ranges::max({0, 1, 2}, {}, [&](int candidate) { return box.diagonal()[candidate]; });
        const std::size_t half = sample.size() / 2;
        // Reorders the survey's sample in place, with nothing greater than the median before
        // `half`, so the two spans below are the two sides of the cut.
        std::ranges::nth_element(sample, sample.begin() + half, {},
                                 [axis](const OdGePoint3d& point) { return point[axis]; });
        m_cuts[node] = {axis, sample[half][axis]};
        divide(2 * node, sample.first(half));
        divide(2 * node + 1, sample.subspan(half));
    }

    /// A binary tree from index 1 on.
    std::vector<Cut> m_cuts;
    // One for each leaf. It must stay declared after m_cuts, whose size its initializer reads.
    OdGePoint3dArray m_origins;
};

/// The points of each region: whole blocks in a temporary file, and the rest in memory.
class RegionStore {
public:
    RegionStore(std::size_t regions, const QString& beside) : m_file(beside + ".XXXXXX"), m_regions(regions)
    {
        check(m_file.open());
    }

    // No point may be added once takeCell has been called: it moves the position in the file, at
    // which the next block would be written.
    void add(std::size_t index, const Point& point)
    {
        Region& region = m_regions[index];
        region.rest.push_back(point);
        if (region.rest.size() == kBlockPoints) {
            region.blocks.push_back(m_file.pos());
            check(m_file.write(reinterpret_cast<const char*>(region.rest.data()), kBlockBytes) == kBlockBytes);
            region.rest.clear();
        }
    }

    /// As many of the region's points as a cell holds; none when all have been taken.
    std::vector<Point> takeCell(std::size_t index)
    {
        Region& region = m_regions[index];
        // Only the first cell of a region gets the rest, so it may hold up to 2,047 + 64 * 2,048 =
        // 133,119 points, and the later ones at most 131,072.
        std::vector<Point> points = std::exchange(region.rest, {});
        for (std::size_t taken = 0; taken < kBlocksPerCell && !region.blocks.empty();
             ++taken, region.blocks.pop_back()) {
            points.resize(points.size() + kBlockPoints);
            check(m_file.seek(region.blocks.back()) &&
                  m_file.read(reinterpret_cast<char*>(&points[points.size() - kBlockPoints]), kBlockBytes) ==
                      kBlockBytes);
        }
        return points;
    }

private:
    static constexpr qint64 kBlockBytes = kBlockPoints * sizeof(Point);

    struct Region {
        std::vector<qint64> blocks;
        std::vector<Point> rest;
    };

    void check(bool hasWorked) const
    {
        if (!hasWorked)
            throw OdError(eFileWriteError,
                          QString("Impossible d'écrire « %1 » : %2").arg(m_file.fileTemplate(), m_file.errorString()));
    }

    QTemporaryFile m_file;
    std::vector<Region> m_regions;
};

void writeCloud(QIODevice& file, const Regions& regions, RegionStore& store)
{
    file.write(kCloudSignature, sizeof kCloudSignature);
    QByteArray table;
    std::mt19937_64 random;
    for (std::size_t region = 0; region < regions.count(); ++region) {
        for (std::vector<Point> points; !(points = store.takeCell(region)).empty();) {
            CloudCell cell{{}, regions.origin(region), std::uint64_t(file.pos()), points.size()};
            // The extents are taken from the rounded floats, not from the source, so that they
            // enclose the points as a reader will compute them.
            for (const Point& point : points)
                cell.extents.addPoint(cell.origin + OdGeVector3d{point.x, point.y, point.z});
            appendBytes(table, cell);
            std::ranges::shuffle(points, random);
            file.write(reinterpret_cast<const char*>(points.data()), qint64(points.size() * sizeof(Point)));
        }
    }
    // The size is read before the count is appended, so the count does not include itself. It
    // comes last because CloudFile finds the table from the end of the file.
    appendBytes(table, std::uint64_t(table.size() / sizeof(CloudCell)));
    file.write(table);
}

} // namespace

void convertPointCloud(OdPointCloudDataSource& source, const QString& destination)
{
    Survey survey = surveyed(source);
    const Regions regions(survey);
    RegionStore store(regions.count(), destination);
    source.forEachPoint([&](const OdSourcePoint& point) {
        if (!point.position.isFinite())
            return;
        const std::size_t region = regions.find(point.position);
        // Subtracted as doubles, and only then narrowed: at several million metres a float moves
        // in steps of half a metre, while an offset within a region stays small.
        const OdGeVector3d offset = point.position - regions.origin(region);
        store.add(region, {float(offset.x), float(offset.y), float(offset.z),
                           survey.hasColors ? point.color : heightColor(point, survey)});
    });
    writeWholeFile(destination, [&](QIODevice& file) { writeCloud(file, regions, store); });
}
