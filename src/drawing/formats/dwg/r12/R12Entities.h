// Entity records before R13, each turned into the tags that a DXF file of the same version holds, and back.
//
// A record begins with its type, a byte of flags, its length and its layer, then a word whose bits say which of the
// optional fields follow. R11 ends it with a checksum. Points of flat entities are two-dimensional, with one
// elevation for the whole entity.
#pragma once

#include "drawing/database/filing/OdDbFileFormat.h"
#include "drawing/formats/dwg/r12/R12Symbols.h"
#include "drawing/formats/dxf/DxfRecord.h"

#include <optional>

namespace R12 {

/// Marks a record whose entity was erased; its bytes stay in the file.
inline constexpr std::uint8_t kErased = 0x80;
/// A record that says where the next one lies.
inline constexpr std::uint8_t kJumpType = 18;
inline constexpr std::uint8_t kBlockType = 12;
inline constexpr std::uint8_t kBlockEndType = 13;
inline constexpr std::uint8_t kSequenceEndType = 17;

struct EntityRecord {
    std::uint8_t type = 0;
    /// Of the whole record, checksum included.
    std::uint16_t length = 0;
    DxfRecord record;
    /// For a jump or the end of a sequence.
    std::uint32_t address = 0;
    /// The place of its viewport in the table of viewport entities, which some entities in paper space give.
    std::optional<std::int16_t> viewport;
    bool isKnown = true;
    /// Some of its extended data could not be read and were left out.
    bool isExtendedDataCut = false;
};

/// Reads the record at the cursor's place, which must hold `length` bytes. Throws when its fields do not end where
/// the record does, before its checksum: those were read with a layout that is not the record's.
EntityRecord decodeEntity(QByteArrayView bytes, OdDb::DwgVersion version, const SymbolNames& names);

/// What an entity's record must know that its tags do not say.
struct EntityContext {
    /// The address of the entity that an end of sequence closes.
    std::uint32_t ownerAddress = 0;
    /// The shape number of a shape, whose tags name it.
    int shapeNumber = 0;
};

struct EncodedEntity {
    /// Checksummed.
    QByteArray bytes;
    /// Whether some of its extended data could not be kept: only an entity in paper space has room for them.
    bool losesExtendedData = false;
};

/// Empty when the type has no record in these files.
std::optional<EncodedEntity> encodeEntity(const DxfRecord& record, const SymbolNames& names,
                                          const EntityContext& context);

} // namespace R12
