// The frame of a record in the section of objects: its size, type and handle before it, and its checksum after.
#pragma once

#include "drawing/database/files/DwgBitReader.h"
#include "drawing/formats/dwg/container/DwgContainer.h"

struct DwgRecordFrame {
    int type = 0;
    std::uint64_t handle = 0;
    /// What follows the handle, to the end of the record.
    DwgBitReader body;
    /// Unknown, and 0, before 2000: there it lies further on.
    std::uint64_t referencesStart = 0;
    /// From the size on, with the checksum.
    QByteArrayView bytes;

    /// Throws when no record can start there.
    static DwgRecordFrame at(QByteArrayView objects, std::uint64_t offset, OdDb::DwgVersion version);
    bool hasRightChecksum() const;
};

/// Finds the records of a section without its map, by their checksums. Of two with one handle, the later holds.
std::vector<DwgObjectPlace> searchRecords(QByteArrayView objects, OdDb::DwgVersion version);
