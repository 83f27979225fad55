/*
 * Opens a cloud file from its end: the last eight bytes give the number of cells, and so where the
 * table before them starts. The constructor checks each cell against the file's size, since read()
 * later seeks and sizes its buffer by the table alone. sample() keeps one batch for each cell on
 * top of read(), and both move the position of the one m_file.
 */
#include "drawing/formats/cloud/CloudFile.h"

#include "drawing/database/files/ByteCursor.h"

CloudFile::CloudFile(const QString& path) : m_file(path)
{
    if (!m_file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        throw OdError(eCantOpenFile, QString("Impossible d'ouvrir « %1 » : %2").arg(path, m_file.errorString()));
    if (m_file.read(sizeof kCloudSignature) != QByteArray(kCloudSignature, sizeof kCloudSignature)) {
        throw OdError(
            eUnsupportedFileFormat,
            QString("« %1 » n'est pas un nuage de points de TessarIV. Les fichiers RCS et PCG d'autres programmes ne "
                    "sont pas pris en charge : ouvrez le fichier LAS, LAZ, PTS ou ASC d'origine.")
                .arg(path));
    }

    const OdError damaged(eDamagedFile, QString("Le nuage de points « %1 » est endommagé").arg(path));
    // Cannot wrap below zero, since the 16 bytes of the signature have been read.
    const std::uint64_t tableEnd = m_file.size() - sizeof(std::uint64_t);
    m_file.seek(qint64(tableEnd));
    const auto count = ByteCursor(m_file.readAll()).read<std::uint64_t>();
    // Divides instead of multiplying, as a huge count times the size of a cell could overflow and
    // pass.
    if (count == 0 || count > tableEnd / sizeof(CloudCell))
        throw damaged;
    m_file.seek(qint64(tableEnd - count * sizeof(CloudCell)));
    const QByteArray table = m_file.read(qint64(count * sizeof(CloudCell)));
    for (ByteCursor cursor(table); !cursor.atEnd();) {
        const CloudCell& cell = m_cells.emplace_back(cursor.read<CloudCell>());
        // The offset is tested first, so that the subtraction after it cannot wrap.
        if (cell.fileOffset > tableEnd ||
            cell.pointCount > (tableEnd - cell.fileOffset) / sizeof(OdGiPointBatch::Point) || !cell.extents.isValid() ||
            !cell.extents.min.isFinite() || !cell.extents.max.isFinite())
            throw damaged;
        m_extents.addExt(cell.extents);
    }
    m_samples.resize(m_cells.size());
}

std::shared_ptr<const OdGiPointBatch> CloudFile::read(std::size_t cell, std::uint64_t count)
{
    constexpr qint64 kPointSize = sizeof(OdGiPointBatch::Point);
    const auto batch = std::make_shared<OdGiPointBatch>(m_cells[cell].origin);
    batch->points.resize(std::min(count, m_cells[cell].pointCount));
    m_file.seek(qint64(m_cells[cell].fileOffset));
    const qint64 bytes =
        m_file.read(reinterpret_cast<char*>(batch->points.data()), std::ssize(batch->points) * kPointSize);
    // A short read leaves a shorter batch, and a failed one, which returns -1, an empty batch.
    batch->points.resize(std::max<qint64>(bytes, 0) / kPointSize);
    return batch;
}

std::shared_ptr<const OdGiPointBatch> CloudFile::sample(std::size_t cell, std::uint64_t wanted)
{
    constexpr double kNearEnough = 0.15;
    wanted = std::min(wanted, m_cells[cell].pointCount);
    std::shared_ptr<const OdGiPointBatch>& kept = m_samples[cell];
    if (wanted == 0)
        kept.reset();
    else if (!kept || std::abs(double(kept->points.size()) / double(wanted) - 1) > kNearEnough)
        kept = read(cell, wanted);
    return kept;
}
