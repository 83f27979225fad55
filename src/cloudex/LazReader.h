// Compressed points. They come in chunks, each of which begins with a plain record and with fresh models.
#pragma once

#include "cloudex/LasPoint.h"

#include <memory>

/// `description` is the record that says how the file is compressed. `points` stands at their start and must outlive
/// the reader.
std::unique_ptr<LasPointReader> createLazReader(QByteArrayView description, LasPointFormat format, ByteCursor& points);

/// The fields of a point record, as the description lists them.
struct LazItems {
    bool hasTime = false;
    bool hasColor = false;
    int extraBytes = 0;
    /// How many layers follow those of the position and the colour.
    int laterLayers = 0;
    int version = 0;
};

// The points after a chunk's first, in the formats 0 to 3 and in those from 6 on.
std::unique_ptr<LasPointReader> readInterleavedChunk(QByteArrayView firstRecord, const LasPoint& first,
                                                     const LazItems& items, ByteCursor& bytes);
std::unique_ptr<LasPointReader> readLayeredChunk(QByteArrayView firstRecord, const LasPoint& first,
                                                 const LazItems& items, ByteCursor& bytes);
