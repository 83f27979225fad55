// The filer through which a class lists its DWG record, once, for reading and for writing: each operation fills its
// argument when the filer reads and leaves it alone when it writes. The same listing gives undo its images and cloning
// its copies, so it must cover all of the object's state. Reading always fills a newly made object.
//
// Values, texts and references lie in three streams, so only the order within each kind matters.
// Damaged data throws OdError.
#pragma once

#include "drawing/database/filing/OdResBuf.h"
#include "drawing/database/traits/OdCmColor.h"

#include <bit>
#include <type_traits>

/// Part of a DWG record that we keep without understanding it.
struct OdDbRawRecord {
    struct Reference {
        OdDbObjectId id;
        OdDb::ReferenceType type = OdDb::kSoftPointer;
    };

    /// The format in which the bits were written.
    OdDb::DwgVersion version = OdDb::kLatest;
    int maintenanceRelease = 0;
    QByteArray data;
    std::uint64_t dataBits = 0;
    /// The stream of texts, from the 2007 format on.
    QByteArray strings;
    std::uint64_t stringBits = 0;
    std::vector<Reference> references;
    QByteArray solidPayload;
    /// The bits are DXF groups in a binary form: those of a proxy that came through a DXF file.
    bool isFromDxf = false;

    bool isEmpty() const { return dataBits == 0 && stringBits == 0 && references.empty(); }
};

class OdDbDwgFiler {
public:
    enum Purpose {
        kFile, ///< the layout is exactly the format's
        kUndo, ///< in memory, latest version: state that no file holds may be filed as well
        kCopy, ///< the same, for cloning and for finding references
    };

    virtual ~OdDbDwgFiler() = default;

    bool isReading() const { return m_isReading; }
    bool isWriting() const { return !m_isReading; }
    Purpose purpose() const { return m_purpose; }
    bool isFile() const { return m_purpose == kFile; }
    OdDb::DwgVersion version() const { return m_version; }
    bool since(OdDb::DwgVersion version) const { return m_version >= version; }
    bool before(OdDb::DwgVersion version) const { return m_version < version; }
    /// Null when an object outside any database is filed in memory. While a file is read, other objects may be missing.
    OdDbDatabase* database() const { return m_database; }

    // The encodings of the format, by their usual abbreviations. The integer ones take any integer, bool or enum.
    // clang-format off
    template <class T> void bit(T& value)         { integer<std::uint8_t>(kBit, value); }                    ///< B
    template <class T> void twoBits(T& value)     { integer<std::uint8_t>(kTwoBits, value); }                ///< BB
    template <class T> void rawChar(T& value)     { integer<Like<T, std::int8_t>>(kRawChar, value); }        ///< RC
    template <class T> void rawShort(T& value)    { integer<Like<T, std::int16_t>>(kRawShort, value); }      ///< RS
    template <class T> void rawLong(T& value)     { integer<Like<T, std::int32_t>>(kRawLong, value); }       ///< RL
    template <class T> void bitShort(T& value)    { integer<Like<T, std::int16_t>>(kBitShort, value); }      ///< BS
    template <class T> void bitLong(T& value)     { integer<Like<T, std::int32_t>>(kBitLong, value); }       ///< BL
    template <class T> void bitLongLong(T& value) { integer<std::int64_t>(kBitLongLong, value); }            ///< BLL
    // clang-format on
    virtual void rawDouble(double& value) = 0;                      ///< RD
    virtual void bitDouble(double& value) = 0;                      ///< BD
    virtual void defaultDouble(double& value, double base) = 0;     ///< DD
    virtual void text(QString& value) = 0;                          ///< TV, or TU from the 2007 format on
    virtual void color(OdCmColor& value) = 0;                       ///< CMC; an index alone before the 2004 format
    virtual void thickness(double& value) { bitDouble(value); }     ///< BT
    virtual void extrusion(OdGeVector3d& value) { (*this)(value); } ///< BE
    /// So many bytes, whose count has been filed. Reading checks it against what remains.
    virtual void bytes(QByteArray& value, std::size_t count) = 0;
    /// A handle among the values: nothing follows or translates it.
    virtual void handle(OdDbHandle& value) = 0;
    /// H. A reference to an erased object reaches a file as null.
    virtual void reference(OdDbObjectId& id, OdDb::ReferenceType type) = 0;
    /// The entities of a block, or the vertices or attributes of an entity: a count and the references from the 2004
    /// format on, the first and the last of a chain before. Erased ones reach no file. Pass the member itself.
    virtual void ownedEntities(OdDbObjectIdArray& ids) = 0;
    /// All that is left of the record. Throws eNotApplicable if it cannot be written in this version.
    virtual void remainder(OdDbRawRecord& record) = 0;
    /// The body of a solid, which files from the 2013 format on keep in a section of its own; empty when there is
    /// none. Older files have no place for it.
    virtual void solidPayload(QByteArray& payload) { sizedBytes(payload); }
    /// False for an object that is erased or missing, or that the file being written cannot hold.
    virtual bool reachesFile(OdDbObjectId id) const { return id.isValid(); }
    /// How many bits of values and references can still be read.
    virtual std::uint64_t remainingBits() const = 0;
    /// Said by an object being written of what it holds and the file's version cannot: the user is told.
    virtual void loseDetail() {}
    /// Said by one that keeps data of a newer version than the file's, for want of a form that the file holds.
    virtual void keepNewerData() {}

    void softOwner(OdDbObjectId& id) { reference(id, OdDb::kSoftOwner); }
    void hardOwner(OdDbObjectId& id) { reference(id, OdDb::kHardOwner); }
    void softPointer(OdDbObjectId& id) { reference(id, OdDb::kSoftPointer); }
    void hardPointer(OdDbObjectId& id) { reference(id, OdDb::kHardPointer); }
    void rawPoint(OdGePoint2d& point);   ///< 2RD
    void rawPoint(OdGeVector2d& vector); ///< 2RD
    void rawPoint(OdGePoint3d& point);   ///< 3RD
    /// Bytes after their count (BL).
    void sizedBytes(QByteArray& value);

    // The usual encoding of each type, which is all that a custom class needs: file(m_name), file(m_position).
    void operator()(bool& value) { bit(value); }
    template <class T>
        requires std::is_integral_v<T> || std::is_enum_v<T>
    void operator()(T& value)
    {
        constexpr IntegerEncoding kBySize[] = {kRawChar, kBitShort, kBitLong, kBitLongLong};
        integer<T>(kBySize[std::countr_zero(sizeof(T))], value);
    }
    void operator()(double& value) { bitDouble(value); }
    void operator()(QString& value) { text(value); }
    void operator()(OdGePoint2d& point);   ///< 2BD
    void operator()(OdGeVector2d& vector); ///< 2BD
    void operator()(OdGePoint3d& point);   ///< 3BD
    void operator()(OdGeVector3d& vector); ///< 3BD
    void operator()(OdCmColor& value) { color(value); }
    void operator()(OdDbHandle& value) { handle(value); }
    template <class First, class Second, class... Rest>
    void operator()(First& first, Second& second, Rest&... rest)
    {
        (*this)(first);
        (*this)(second, rest...);
    }

    /// A position whose value is written as given and dropped on reading.
    template <class T>
    void constant(T value)
    {
        (*this)(value);
    }

    /// Gives a list that is being read its size, once it is known that so many items can follow.
    template <class T>
    void resize(std::vector<T>& items, std::int64_t count, int leastBitsEach = 1)
    {
        if (isReading())
            items.resize(checkedCount(count, leastBitsEach));
    }
    /// The size of a list, as a BL or as the type given.
    template <class Count = std::int32_t, class T>
    void count(std::vector<T>& items, int leastBitsEach = 1)
    {
        auto size = static_cast<Count>(items.size());
        (*this)(size);
        resize(items, size, leastBitsEach);
    }
    /// The size of a list, then each item.
    template <class Count = std::int32_t, class T, class FileItem>
    void list(std::vector<T>& items, FileItem fileItem)
    {
        count<Count>(items);
        for (T& item : items)
            fileItem(item);
    }
    template <class Count = std::int32_t, class T>
    void list(std::vector<T>& items)
    {
        list<Count>(items, [this](T& item) { (*this)(item); });
    }
    /// A BL count and the references, leaving erased objects out of files.
    void references(OdDbObjectIdArray& ids, OdDb::ReferenceType type);

    /// The 32-bit version that opens a custom class's own fields. Returns the stored one; one outside the range throws
    /// eMakeMeProxy, and the object is kept as a proxy.
    std::int32_t dataVersion(std::int32_t current, std::int32_t lowest = INT32_MIN);
    /// Fields that the given data version introduced: older records leave them at their defaults.
    template <class First, class... Rest>
    void since(std::int32_t introduced, First& first, Rest&... rest)
    {
        if (m_dataVersion >= introduced)
            (*this)(first, rest...);
    }

protected:
    enum IntegerEncoding { kBit, kTwoBits, kRawChar, kRawShort, kRawLong, kBitShort, kBitLong, kBitLongLong };

    OdDbDwgFiler(bool isReading, Purpose purpose, OdDb::DwgVersion version, OdDbDatabase* database)
        : m_isReading(isReading), m_purpose(purpose), m_version(version), m_database(database)
    {}

    /// Only the bits that the encoding holds matter.
    virtual void fileInteger(IntegerEncoding encoding, std::int64_t& value) = 0;

private:
    /// A signed variable is sign-extended from the encoding's width, any other is not.
    template <class T, class Signed>
    using Like =
        std::conditional_t<std::is_signed_v<typename std::conditional_t<std::is_enum_v<T>, std::underlying_type<T>,
                                                                        std::type_identity<T>>::type>,
                           Signed, std::make_unsigned_t<Signed>>;

    template <class Stored, class T>
    void integer(IntegerEncoding encoding, T& value)
    {
        auto wide = static_cast<std::int64_t>(value);
        fileInteger(encoding, wide);
        if (isReading())
            value = static_cast<T>(static_cast<Stored>(wide));
    }

    std::size_t checkedCount(std::int64_t count, int leastBitsEach) const;

    bool m_isReading;
    Purpose m_purpose;
    OdDb::DwgVersion m_version;
    OdDbDatabase* m_database;
    std::int32_t m_dataVersion = 0;
};
