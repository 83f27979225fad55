// Our own indexed point-cloud file. The cloud is cut into cells of neighbouring points, and each cell's points are
// shuffled, so that the first few of a cell are an even sample of it: a level of detail is just a count.
//
// The file is the signature, the points of every cell, the table of cells and the number of cells, little-endian.
#pragma once

#include "drawing/database/sink/OdGiPrimitives.h"

#include <QFile>

inline constexpr char kCloudSignature[16] = "TessarIV cloud1";

struct CloudCell {
    /// In the source's coordinates.
    OdGeExtents3d extents;
    /// Its points are relative to this.
    OdGePoint3d origin;
    std::uint64_t fileOffset = 0;
    std::uint64_t pointCount = 0;
};

class CloudFile {
public:
    /// Throws OdError, in plain words for the cloud files of other programs.
    explicit CloudFile(const QString& path);

    const std::vector<CloudCell>& cells() const { return m_cells; }
    const OdGeExtents3d& extents() const { return m_extents; }

    /// About so many points of a cell. What was read last for it is kept while it is near enough; 0 lets go of it.
    std::shared_ptr<const OdGiPointBatch> sample(std::size_t cell, std::uint64_t wanted);
    std::shared_ptr<const OdGiPointBatch> read(std::size_t cell, std::uint64_t count);

private:
    QFile m_file;
    std::vector<CloudCell> m_cells;
    OdGeExtents3d m_extents;
    std::vector<std::shared_ptr<const OdGiPointBatch>> m_samples;
};
