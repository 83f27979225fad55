// A LAS or LAZ file, read from start to end without being held in memory. Damage throws OdError.
#pragma once

#include "cloudex/LasPoint.h"

#include <QFile>

#include <memory>

class LasFile {
public:
    explicit LasFile(const char* path);

    std::uint64_t pointCount() const { return m_pointCount; }
    LasPoint next();
    std::array<double, 3> positionOf(const LasPoint& point) const;

private:
    void dropPagesRead();

    QFile m_file;
    QByteArrayView m_bytes;
    ByteCursor m_cursor{{}};
    std::unique_ptr<LasPointReader> m_compressed;
    LasPointFormat m_format;
    std::uint64_t m_pointCount = 0;
    std::uint64_t m_pointsRead = 0;
    std::array<double, 3> m_scale{};
    std::array<double, 3> m_offset{};
};
