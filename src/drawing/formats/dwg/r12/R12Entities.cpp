/*
 * Converts single entity records between their binary form and DXF tags. Tables list the fields of
 * each entity type in the order of their bytes, and EntityDecoder and EntityEncoder walk the same
 * tables, so a layout is described once for both directions. A record holds an 8-byte head of
 * type, flags, length, layer and options, then the paper space fields, the common fields, the
 * entity's own fields and, depending on the version, a checksum. The flags announce the common
 * fields, the options word the entity's own. Layers, blocks, styles and linetypes are indices in
 * the record and names in the tags.
 */
#include "drawing/formats/dwg/r12/R12Entities.h"

#include "drawing/database/files/ByteCursor.h"
#include "drawing/database/files/CodePage.h"
#include "drawing/formats/dwg/container/DwgChecksums.h"
#include "drawing/formats/dwg/r12/R12ExtendedData.h"
#include "drawing/formats/dwg/r12/R12Layout.h"

#include <QtMath>

#include <algorithm>
#include <array>

namespace R12 {

namespace {

// How a field is stored and how it maps to tags. readField and writeField each have a case for
// every kind and must agree on its size.
enum class Kind : std::uint8_t {
    Real,
    /// Radians in the record, degrees in the tags.
    Angle,
    /// Takes the entity's elevation as its height.
    FlatPoint,
    /// No bytes: the elevation alone, as the height of a point at the origin.
    Elevation,
    // Three doubles, which become the tags code, code + 10 and code + 20.
    Point,
    /// Three-dimensional, unless the flag of flat points is set: then without height.
    FreePoint,
    Byte,
    // Signed, unlike Byte.
    Word,
    // A 16-bit count of bytes, then the bytes in the code page.
    Text,
    BlockIndex,
    StyleIndex,
    /// Two bytes, the place of a dimension style in its table.
    DimStyleIndex,
    /// A byte that the tags do not carry.
    UnusedByte,
    // A byte that becomes decimal text in the tags. Writing takes it from the context instead of
    // from the tag.
    ShapeNumber,
    // Four bytes that go to EntityRecord::address and not to the tags; written from the context's
    // owner address.
    Address,
};

// One entry of a layout. Its position in the table is its position in the record, so entries must
// not be reordered.
struct Field {
    Kind kind;
    int code;
    /// The bit of the options word that says the field is there; 0 for one that always is.
    std::uint16_t option = 0;
    // False for a field that is read when present but left out on writing. It counts only for
    // optional fields, as the others are always written.
    bool isWritten = true;
};

struct EntityLayout {
    std::uint8_t type;
    const char* dxfName;
    std::span<const Field> fields;
    /// Whether the points lie in the entity's plane, at an elevation that the record gives once.
    bool isFlat = true;
};

using enum Kind;

constexpr Field kLine[] = {{FreePoint, 10}, {FreePoint, 11}, {Point, 210, 0x1}};
constexpr Field kPoint[] = {{FreePoint, 10}, {Point, 210, 0x1}, {Angle, 50, 0x2}};
constexpr Field kCircle[] = {{FlatPoint, 10}, {Real, 40}, {Point, 210, 0x1}};
// The unused byte must stay in the table: when its option is set, the fields after it start one
// byte later.
constexpr Field kShape[] = {{FlatPoint, 10},      {Real, 40},      {ShapeNumber, 2}, {Angle, 50, 0x1},
                            {UnusedByte, 0, 0x2}, {Real, 41, 0x4}, {Angle, 51, 0x8}};
constexpr Field kText[] = {
    {FlatPoint, 10},    {Real, 40},           {Text, 1},        {Angle, 50, 0x1}, {Real, 41, 0x2},
    {Angle, 51, 0x4},   {StyleIndex, 7, 0x8}, {Byte, 71, 0x10}, {Byte, 72, 0x20}, {FlatPoint, 11, 0x40},
    {Point, 210, 0x80}, {Byte, 73, 0x100},
};
constexpr Field kArc[] = {{FlatPoint, 10}, {Real, 40}, {Angle, 50}, {Angle, 51}, {Point, 210, 0x1}};
constexpr Field kQuadrilateral[] = {
    {FlatPoint, 10}, {FlatPoint, 11}, {FlatPoint, 12}, {FlatPoint, 13}, {Point, 210, 0x1}};
/// The path of an external reference, then the block's name.
constexpr Field kBlock[] = {{FlatPoint, 10}, {Text, 1, 0x2}, {Text, 3, 0x4}};
constexpr Field kInsert[] = {
    {BlockIndex, 2},  {FlatPoint, 10},  {Real, 41, 0x1},  {Real, 42, 0x2},  {Angle, 50, 0x4},    {Real, 43, 0x8},
    {Word, 70, 0x10}, {Word, 71, 0x20}, {Real, 44, 0x40}, {Real, 45, 0x80}, {Point, 210, 0x100},
};
// Other readers take the field length for something else: it is read, never written.
/// What follows the texts of an attribute and of its definition alike.
constexpr Field kAttributeOptions[] = {
    {Byte, 73, 0x1, false}, {Angle, 50, 0x2}, {Real, 41, 0x4},       {Angle, 51, 0x8},    {StyleIndex, 7, 0x10},
    {Byte, 71, 0x20},       {Byte, 72, 0x40}, {FlatPoint, 11, 0x80}, {Point, 210, 0x100}, {Byte, 74, 0x200},
};
// Joins the two lists at compile time, the entity's own texts first, as in the record.
template <std::size_t N>
constexpr std::array<Field, N + std::size(kAttributeOptions)> withAttributeOptions(const Field (&texts)[N])
{
    std::array<Field, N + std::size(kAttributeOptions)> fields{};
    std::ranges::copy(kAttributeOptions, std::ranges::copy(texts, fields.begin()).out);
    return fields;
}
constexpr auto kAttributeDefinition =
    withAttributeOptions({{FlatPoint, 10}, {Real, 40}, {Text, 1}, {Text, 3}, {Text, 2}, {Byte, 70}});
constexpr auto kAttribute = withAttributeOptions({{FlatPoint, 10}, {Real, 40}, {Text, 1}, {Text, 2}, {Byte, 70}});
constexpr Field kSequenceEnd[] = {{Address, 0}};
// The elevation entry takes no bytes, but encode finds in it the tag that gives the height, 30.
constexpr Field kPolyline[] = {
    {Elevation, 10},  {Byte, 70, 0x1},  {Real, 40, 0x2},  {Real, 41, 0x4},  {Point, 210, 0x8},
    {Word, 71, 0x10}, {Word, 72, 0x20}, {Word, 73, 0x40}, {Word, 74, 0x80}, {Word, 75, 0x100},
};
constexpr Field kVertex[] = {{FlatPoint, 10}, {Real, 40, 0x1}, {Real, 41, 0x2},
                             {Real, 42, 0x4}, {Byte, 70, 0x8}, {Angle, 50, 0x10}};
constexpr Field kFace[] = {{FreePoint, 10}, {FreePoint, 11}, {FreePoint, 12}, {FreePoint, 13}, {Word, 70, 0x1}};
// The extrusion is read, never written: other readers stop at it. A dimension out of the XY plane is saved flat, and
// the save says so.
constexpr Field kDimension[] = {
    {BlockIndex, 2},
    {Point, 10},
    {FlatPoint, 11},
    {FlatPoint, 12, 0x1},
    {Byte, 70, 0x2},
    {Text, 1, 0x4},
    {Point, 13, 0x8},
    {Point, 14, 0x10},
    {Point, 15, 0x20},
    {FlatPoint, 16, 0x40},
    {Real, 40, 0x80},
    {Angle, 50, 0x100},
    {Angle, 51, 0x200},
    {Angle, 53, 0x400},
    {Point, 210, 0x4000, false},
    {DimStyleIndex, 3, 0x8000},
};
// Its view is in the extended data of "ACAD"; whether it is on, the record does not say.
constexpr Field kViewport[] = {{Point, 10}, {Real, 40}, {Real, 41}, {Word, 69}};

// The spans point at the tables above. A type without an entry here is decoded as unknown and
// cannot be encoded.
const EntityLayout kLayouts[] = {
    {1, "LINE", kLine, false},
    {2, "POINT", kPoint, false},
    {3, "CIRCLE", kCircle},
    {4, "SHAPE", kShape},
    {7, "TEXT", kText},
    {8, "ARC", kArc},
    {9, "TRACE", kQuadrilateral},
    {11, "SOLID", kQuadrilateral},
    {kBlockType, "BLOCK", kBlock},
    {kBlockEndType, "ENDBLK", {}},
    {14, "INSERT", kInsert},
    {15, "ATTDEF", kAttributeDefinition},
    {16, "ATTRIB", kAttribute},
    {kSequenceEndType, "SEQEND", kSequenceEnd},
    {19, "POLYLINE", kPolyline},
    {20, "VERTEX", kVertex},
    {21, "3DLINE", kLine, false},
    {22, "3DFACE", kFace, false},
    {23, "DIMENSION", kDimension},
    {24, "VIEWPORT", kViewport, false},
};

// The second byte of a record. The common fields follow each other in the order of these bits,
// from colour to handle.
enum Flag : std::uint8_t {
    kHasColor = 0x1,
    kHasLinetype = 0x2,
    /// An elevation for a flat entity; points without height for the others.
    kHasElevation = 0x4,
    kHasThickness = 0x8,
    // A byte with the size, then that many bytes of the handle, the most significant first.
    kHasHandle = 0x20,
    /// In paper space; a byte of further flags follows the options.
    kInPaperSpace = 0x40,
    /// Attributes or vertices follow.
    kHasParts = 0x80,
};

/// The flags of the byte that a paper space entity has after its options.
enum PaperSpaceFlag : std::uint8_t {
    // A 16-bit size and the data come right after this byte, ahead of the common fields.
    kHasExtendedData = 0x2,
    /// The index of the entity's viewport in the table of viewport entities, a word after the common fields.
    kHasViewportIndex = 0x4,
};

const EntityLayout* layoutOf(std::uint8_t type)
{
    const auto found = std::ranges::find(kLayouts, type, &EntityLayout::type);
    return found == std::end(kLayouts) ? nullptr : found;
}

// Returns null for "3DLINE" too, so encodeEntity gives nullopt for it.
const EntityLayout* layoutOf(const QString& dxfName)
{
    const auto found = std::ranges::find_if(
        kLayouts, [&](const EntityLayout& layout) { return dxfName == QLatin1String(layout.dxfName); });
    // Saved as a line, a line in space keeps its type only in the files that had it.
    return found == std::end(kLayouts) || found->type == 21 ? nullptr : found;
}

QString readText(ByteCursor& in)
{
    const auto length = in.read<std::uint16_t>();
    return CodePage().decode(in.bytes(length));
}

// Decodes one record. decode() moves m_entity out, so a decoder serves only once, and the names
// must outlive it.
class EntityDecoder {
public:
    EntityDecoder(QByteArrayView bytes, OdDb::DwgVersion version, const SymbolNames& names)
        : m_in(bytes), m_version(version), m_names(names)
    {}

    EntityRecord decode()
    {
        EntityRecord& entity = m_entity;
        entity.type = m_in.read<std::uint8_t>();
        m_flags = m_in.read<std::uint8_t>();
        entity.length = m_in.read<std::uint16_t>();
        // A jump holds just an address after its length, with no layer, options or checksum to
        // read.
        if (entity.type == kJumpType) {
            entity.address = m_in.read<std::uint32_t>();
            return std::move(entity);
        }
        const auto layer = m_in.read<std::int16_t>();
        m_options = m_in.read<std::uint16_t>();
        const EntityLayout* layout = layoutOf(entity.type);
        // Without a layout the fields cannot be told apart; the type and the length are already
        // filled in by then.
        if (!layout) {
            entity.isKnown = false;
            return std::move(entity);
        }
        entity.record.type = layout->dxfName;
        const QString layerName = nameAt(m_names.layers, layer);
        // An index without a name falls back to layer "0", so that the entity always has a layer.
        add(8, layerName.isEmpty() ? QString("0") : layerName);
        // Has to run before readCommonFields: these bytes come first, and they set the flags that
        // announce the viewport index.
        ExtendedData extendedData = readPaperSpaceFields();
        readCommonFields(*layout);
        for (const Field& field : layout->fields) {
            if (field.option == 0 || (m_options & field.option))
                readField(field, entity);
        }
        checkEnd(entity);
        // Only inserts and polylines turn the flag into a tag.
        if ((m_flags & kHasParts) && (entity.type == 14 || entity.type == 19))
            add(66, std::int64_t(1));
        // Read early but appended last, because the encoder takes everything from the first 1001
        // to the end as extended data.
        std::ranges::move(extendedData.tags, std::back_inserter(entity.record.tags));
        entity.isExtendedDataCut = extendedData.isCut;
        // `entity` is a reference to the member, so a plain return would copy the record.
        return std::move(entity);
    }

private:
    template <class T>
    void add(int code, T value)
    {
        m_entity.record.tags.push_back({code, value});
    }

    ExtendedData readPaperSpaceFields()
    {
        if (!(m_flags & kInPaperSpace))
            return {};
        m_paperSpaceFlags = m_in.read<std::uint8_t>();
        // The inner read takes the size first, then bytes() takes that many.
        if (m_paperSpaceFlags & kHasExtendedData)
            return decodeExtendedData(m_in.bytes(m_in.read<std::uint16_t>()), m_names);
        return {};
    }

    /// Fields that stop short of the record's end, or run into its checksum, were read with a wrong layout.
    void checkEnd(const EntityRecord& entity) const
    {
        // The length counts from the type byte. A line between two points without height takes 8 +
        // 32 + 2 = 42 bytes, so its fields must end at 40.
        const std::size_t end = entity.length - (hasChecksums(m_version) ? sizeof(std::uint16_t) : 0);
        if (m_in.position() != end)
            throw OdError(
                eDamagedFile,
                QString("Les champs de l'entité finissent à l'octet %1 sur %2").arg(m_in.position()).arg(end));
    }

    void readCommonFields(const EntityLayout& layout)
    {
        if (m_flags & kHasColor)
            add(62, std::int64_t(m_in.read<std::uint8_t>()));
        if (m_flags & kHasLinetype)
            add(6, linetypeName());
        // Kept for the flat points, which are read later. For the other layouts the flag brings no
        // bytes here and only shortens the free points.
        if ((m_flags & kHasElevation) && layout.isFlat)
            m_elevation = m_in.read<double>();
        if (m_flags & kHasThickness)
            add(39, m_in.read<double>());
        if (m_flags & kHasHandle) {
            const auto size = m_in.read<std::uint8_t>();
            std::uint64_t handle = 0;
            // The bytes 0x01 and 0x2C give 0x12C. The cast keeps bytes from 0x80 up from being
            // extended with their sign.
            for (const char byte : m_in.bytes(std::min<std::uint8_t>(size, 8)))
                handle = handle << 8 | std::uint8_t(byte);
            // Bytes beyond the eight that fit are skipped, so that the next field still starts in
            // the right place.
            m_in.skip(size - std::min<std::uint8_t>(size, 8));
            if (handle != 0)
                add(5, OdDbHandle(handle));
        }
        if (m_paperSpaceFlags & kHasViewportIndex)
            m_entity.viewport = m_in.read<std::int16_t>();
        if (m_flags & kInPaperSpace)
            add(67, std::int64_t(1));
    }

    QString linetypeName()
    {
        const bool isR10 = !hasChecksums(m_version);
        // Files without checksums hold the index in an unsigned byte, later ones in a signed word.
        // Each form has its own value for BYBLOCK.
        const int index = isR10 ? m_in.read<std::uint8_t>() : m_in.read<std::int16_t>();
        if (index == (isR10 ? kLinetypeByBlockR10 : kLinetypeByBlock))
            return "BYBLOCK";
        const QString name = nameAt(m_names.linetypes, index);
        // An index that names no linetype counts as BYLAYER.
        return name.isEmpty() ? QString("BYLAYER") : name;
    }

    void addPoint(int code, OdGePoint3d point)
    {
        add(code, point.x);
        add(code + 10, point.y);
        add(code + 20, point.z);
    }

    void readField(const Field& field, EntityRecord& entity)
    {
        switch (field.kind) {
        case Real:
            return add(field.code, m_in.read<double>());
        case Angle:
            return add(field.code, qRadiansToDegrees(m_in.read<double>()));
        case FlatPoint: {
            const auto x = m_in.read<double>();
            return addPoint(field.code, {x, m_in.read<double>(), m_elevation});
        }
        case Elevation:
            return addPoint(field.code, {0, 0, m_elevation});
        case FreePoint:
            // Without height the point has two doubles and z becomes 0; otherwise it is read like
            // Point.
            if (m_flags & kHasElevation) {
                const auto x = m_in.read<double>();
                return addPoint(field.code, {x, m_in.read<double>(), 0});
            }
            [[fallthrough]];
        case Point: {
            const auto x = m_in.read<double>();
            const auto y = m_in.read<double>();
            return addPoint(field.code, {x, y, m_in.read<double>()});
        }
        case Byte:
            return add(field.code, std::int64_t(m_in.read<std::uint8_t>()));
        case Word:
            return add(field.code, std::int64_t(m_in.read<std::int16_t>()));
        case Text:
            return add(field.code, readText(m_in));
        case BlockIndex:
            return add(field.code, nameAt(m_names.blocks, m_in.read<std::int16_t>()));
        case StyleIndex:
            return add(field.code, nameAt(m_names.styles, m_in.read<std::uint8_t>()));
        case DimStyleIndex:
            return add(field.code, nameAt(m_names.dimStyles, m_in.read<std::int16_t>()));
        case UnusedByte:
            m_in.skip(1);
            return;
        case ShapeNumber:
            return add(field.code, QString::number(m_in.read<std::uint8_t>()));
        case Address:
            entity.address = m_in.read<std::uint32_t>();
            return;
        }
    }

    ByteCursor m_in;
    OdDb::DwgVersion m_version;
    const SymbolNames& m_names;
    std::uint8_t m_flags = 0;
    std::uint8_t m_paperSpaceFlags = 0;
    // Tested against Field::option to tell which optional fields the record holds.
    std::uint16_t m_options = 0;
    // Stays 0 when the record gives no elevation, which matches the encoder leaving out a zero.
    double m_elevation = 0;
    EntityRecord m_entity;
};

// Encodes one record, in the form with word-sized linetype indices and a checksum. It keeps
// references only, so the record, the names and the context must outlive it. Missing tags count as
// zero or empty text.
class EntityEncoder {
public:
    EntityEncoder(const DxfRecord& record, const SymbolNames& names, const EntityContext& context)
        : m_record(record), m_names(names), m_context(context)
    {}

    EncodedEntity encode(const EntityLayout& layout)
    {
        EncodedEntity encoded;
        std::uint8_t flags = 0;
        std::uint16_t options = 0;
        // The common fields and the entity's own are collected first, because the head needs the
        // final flags, options and length.
        QByteArray common;
        // A colour outside 0 to 255 does not fit the byte and is left out.
        if (const OdResBuf* color = find(62); color && color->integer() >= 0 && color->integer() < 256) {
            flags |= kHasColor;
            appendBytes(common, std::uint8_t(color->integer()));
        }
        if (const std::optional<int> linetype = linetypeIndex()) {
            flags |= kHasLinetype;
            appendBytes(common, std::int16_t(*linetype));
        }
        if (layout.isFlat) {
            // The first flat point sets the height for the whole entity: tag 30 for a circle, but
            // 31 for a dimension, whose point 10 has a height of its own. The heights of further
            // flat points are not stored.
            const auto flat = std::ranges::find_if(
                layout.fields, [](const Field& field) { return field.kind == FlatPoint || field.kind == Elevation; });
            const double elevation = flat == layout.fields.end() ? 0 : real(flat->code + 20);
            if (elevation != 0) {
                flags |= kHasElevation;
                appendBytes(common, elevation);
            }
        }
        if (const double thickness = real(39); thickness != 0) {
            flags |= kHasThickness;
            appendBytes(common, thickness);
        }
        if (find(66) && find(66)->integer() != 0)
            flags |= kHasParts;

        QByteArray fields;
        for (const Field& field : layout.fields) {
            // Fields without an option are written even if their tag is missing. The reader
            // expects them unconditionally, and a gap would shift all that follows.
            if (field.option != 0 && (!field.isWritten || !isPresent(field)))
                continue;
            options |= field.option;
            writeField(field, fields);
        }

        QByteArray paperSpace;
        if (find(67) && find(67)->integer() != 0) {
            flags |= kInPaperSpace;
            // The room is what a 16-bit length leaves after the head, the checksum and the other
            // fields. With 1 common byte and 32 of fields it is 65535 - 43 = 65492.
            paperSpace = paperSpaceFields(kLongestRecord - (8 + common.size() + fields.size() + 2), encoded);
        } else {
            // Extended data has a place only in paper space records; elsewhere it is dropped and
            // reported.
            encoded.losesExtendedData = hasExtendedData();
        }

        QByteArray& record = encoded.bytes;
        const std::size_t length = 8 + paperSpace.size() + common.size() + fields.size() + sizeof(std::uint16_t);
        // An unknown layer becomes index 0.
        const int layer = indexOf(m_names.layers, text(8)).value_or(0);
        appendBytes(record, layout.type, flags, std::uint16_t(length), std::int16_t(layer), options);
        // The same order in which decode() reads them.
        record += paperSpace + common + fields;
        // Comes last, since the checksum covers everything appended before it.
        appendBytes(record, dwgCrc16(record));
        return encoded;
    }

private:
    static constexpr qsizetype kLongestRecord = UINT16_MAX;

    // Extended data starts at the first tag 1001 and is taken to run to the end of the tags.
    OdResBufList::const_iterator extendedDataStart() const
    {
        return std::ranges::find(m_record.tags, 1001, &OdResBuf::code);
    }
    bool hasExtendedData() const { return extendedDataStart() != m_record.tags.end(); }

    /// The byte of flags and the extended data, which are left out when the record would not hold them.
    QByteArray paperSpaceFields(qsizetype room, EncodedEntity& encoded) const
    {
        std::uint8_t flags = 0;
        QByteArray fields;
        if (hasExtendedData()) {
            const EncodedExtendedData data =
                encodeExtendedData(OdResBufList(extendedDataStart(), m_record.tags.end()), m_names);
            encoded.losesExtendedData = data.leftOut > 0;
            // The 3 stands for the byte of flags and the two bytes of the size.
            if (!data.bytes.isEmpty() && data.bytes.size() + 3 <= room) {
                flags |= kHasExtendedData;
                appendBytes(fields, std::uint16_t(data.bytes.size()));
                fields += data.bytes;
            } else if (!data.bytes.isEmpty()) {
                encoded.losesExtendedData = true;
            }
        }
        // The byte of flags is written even when it is zero, because kInPaperSpace makes the
        // reader expect it.
        return bytesOf(flags).toByteArray() + fields;
    }

    const OdResBuf* find(int code) const
    {
        const auto found = std::ranges::find(m_record.tags, code, &OdResBuf::code);
        return found == m_record.tags.end() ? nullptr : &*found;
    }
    double real(int code) const { return find(code) ? find(code)->real() : 0; }
    QString text(int code) const { return find(code) ? find(code)->text() : QString(); }

    /// Of the kinds of dimension, only the angular ones have the point 16, and the linear ones not even 15.
    bool hasDefinitionPoint(int code) const
    {
        // The order gives the values 0 to 5 that the low three bits of tag 70 hold. Within this
        // function the name hides the outer Kind.
        enum Kind { kLinear, kAligned, kAngular, kDiameter, kRadius, kThreePointAngular };
        const OdResBuf* flags = find(70);
        // A tag of 37 gives 37 & 7 = 5, a three-point angular dimension, which has both point 15
        // and point 16. Without the tag the dimension counts as linear.
        const int kind = flags ? int(flags->integer() & 7) : kLinear;
        return code == 15 ? kind >= kAngular : kind == kAngular || kind == kThreePointAngular;
    }

    // Returns nullopt for BYLAYER, for no name and for one missing from the table; the record then
    // carries no linetype at all.
    std::optional<int> linetypeIndex() const
    {
        const QString name = text(6);
        if (name.isEmpty() || name.compare("BYLAYER", Qt::CaseInsensitive) == 0)
            return std::nullopt;
        if (name.compare("BYBLOCK", Qt::CaseInsensitive) == 0)
            return kLinetypeByBlock;
        return indexOf(m_names.linetypes, name);
    }

    // Decides whether an optional field is written, and with it whether its bit is set in the
    // options word.
    bool isPresent(const Field& field) const
    {
        if (m_record.type == QLatin1String("DIMENSION") && (field.code == 15 || field.code == 16))
            return find(field.code) && hasDefinitionPoint(field.code);
        // An empty path is left out even if the tag exists.
        if (m_record.type == QLatin1String("BLOCK") && field.code == 1)
            return !text(1).isEmpty();
        // Index 0 and unknown styles are left out, so the field appears only for a style after the
        // first.
        if (field.kind == StyleIndex)
            return find(field.code) && indexOf(m_names.styles, text(field.code)).value_or(0) != 0;
        // Here index 0 counts as present; only a missing tag or an unknown name leaves the field
        // out.
        if (field.kind == DimStyleIndex)
            return find(field.code) && indexOf(m_names.dimStyles, text(field.code));
        // An unused byte is never present, so its option bit stays clear and the fields after it
        // close up.
        return field.kind != UnusedByte && find(field.code);
    }

    // The mirror of readField: each kind must produce exactly the bytes that readField takes.
    void writeField(const Field& field, QByteArray& out) const
    {
        switch (field.kind) {
        case Real:
            return appendBytes(out, real(field.code));
        case Angle:
            return appendBytes(out, qDegreesToRadians(real(field.code)));
        case FlatPoint:
            // The height is not lost: encode has put it into the common fields.
            return appendBytes(out, real(field.code), real(field.code + 10));
        case Elevation:
            return;
        // Free points are written with their height, as encode sets kHasElevation only for flat
        // layouts, and those have no free points.
        case FreePoint:
        case Point:
            return appendBytes(out, real(field.code), real(field.code + 10), real(field.code + 20));
        case Byte:
            return appendBytes(out, std::uint8_t(find(field.code) ? find(field.code)->integer() : 0));
        case Word:
            return appendBytes(out, std::int16_t(find(field.code) ? find(field.code)->integer() : 0));
        case Text: {
            // Cut after encoding, because the 16-bit size before the text counts bytes, not
            // characters.
            const QByteArray bytes = CodePage().encode(text(field.code)).left(UINT16_MAX);
            appendBytes(out, std::uint16_t(bytes.size()));
            out += bytes;
            return;
        }
        case BlockIndex:
            // A block reference always takes up its two bytes; a name missing from the table
            // becomes index 0.
            return appendBytes(out, std::int16_t(indexOf(m_names.blocks, text(field.code)).value_or(0)));
        case StyleIndex:
            return appendBytes(out, std::uint8_t(indexOf(m_names.styles, text(field.code)).value_or(0)));
        case DimStyleIndex:
            return appendBytes(out, std::int16_t(indexOf(m_names.dimStyles, text(field.code)).value_or(0)));
        case UnusedByte:
            return appendBytes(out, std::uint8_t(0));
        case ShapeNumber:
            // The context supplies the number, whatever tag 2 says.
            return appendBytes(out, std::uint8_t(m_context.shapeNumber));
        case Address:
            return appendBytes(out, m_context.ownerAddress);
        }
    }

    const DxfRecord& m_record;
    const SymbolNames& m_names;
    const EntityContext& m_context;
};

} // namespace

// Throws eDamagedFile when the fields of a known type do not end where the record's length says.
// An unknown type does not throw for that reason; isKnown tells it apart.
EntityRecord decodeEntity(QByteArrayView bytes, OdDb::DwgVersion version, const SymbolNames& names)
{
    return EntityDecoder(bytes, version, names).decode();
}

// Returns nullopt only for a type that layoutOf does not give. Extended data that could not be
// kept is reported in losesExtendedData.
std::optional<EncodedEntity> encodeEntity(const DxfRecord& record, const SymbolNames& names,
                                          const EntityContext& context)
{
    const EntityLayout* layout = layoutOf(record.type);
    if (!layout)
        return std::nullopt;
    return EntityEncoder(record, names, context).encode(*layout);
}

} // namespace R12
