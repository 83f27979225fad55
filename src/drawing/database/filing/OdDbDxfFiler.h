// The filer through which a class lists its DXF record, once, for reading and for writing.
//
// It works on the tags of one record, in memory. Writing appends tags in the order of the calls. Reading takes the
// first unread tag that has the code, anywhere in the current subclass, and leaves the argument alone when there is
// none; every operation returns whether it read or wrote. Tags that nobody reads are kept with the object and written
// back at the end of their subclass, so read (or `skip`) every tag that you write.
#pragma once

#include "drawing/database/filing/OdResBuf.h"
#include "drawing/database/traits/OdCmColor.h"

#include <bitset>
#include <functional>
#include <span>
#include <type_traits>
#include <utility>

/// Tags that nobody read, each run after its subclass marker (or its variable name, in the header).
struct OdDbKeptTags {
    OdDb::DwgVersion version = OdDb::kLatest;
    OdResBufList tags;
};

class OdDbDxfFiler {
public:
    /// For writing.
    OdDbDxfFiler(OdDbDatabase& database, OdDb::DwgVersion version);
    /// For reading these tags, in which each coordinate is a tag of its own.
    OdDbDxfFiler(OdDbDatabase& database, OdDb::DwgVersion version, OdResBufList tags);

    bool isReading() const { return m_isReading; }
    bool isWriting() const { return !m_isReading; }
    OdDb::DwgVersion version() const { return m_version; }
    /// For leaving out of older files what they lack. Always true when reading: take whatever a file offers.
    bool since(OdDb::DwgVersion version) const { return m_isReading || m_version >= version; }
    /// While a file is read, only the symbol tables are sure to be there.
    OdDbDatabase& database() const { return m_database; }

    /// Starts a subclass. Without that marker (R12 has none) reading looks through the whole record; returns false
    /// then.
    bool subclass(const char* name);
    /// Starts a variable of the header: `if (file.variable("$CLAYER")) file.symbol(8, ...)`.
    bool variable(const char* name);

    template <class T>
        requires std::is_integral_v<T> || std::is_enum_v<T>
    bool operator()(int code, T& value)
    {
        auto wide = static_cast<std::int64_t>(value);
        const bool done = integer(code, wide);
        if (isReading())
            value = static_cast<T>(wide);
        return done;
    }
    bool operator()(int code, double& value);
    bool operator()(int code, QString& value);
    bool operator()(int code, OdGePoint2d& point);
    bool operator()(int code, OdGeVector2d& vector);
    bool operator()(int code, OdGePoint3d& point);
    bool operator()(int code, OdGeVector3d& vector);
    bool operator()(int code, OdDbHandle& handle);
    /// By handle. An erased object is written as 0.
    bool operator()(int code, OdDbObjectId& id);
    /// A run of binary tags.
    bool operator()(int code, QByteArray& bytes);

    /// Not written when it equals `absent`; becomes `absent` when it is not there.
    template <class T>
    bool optional(int code, T& value, const std::type_identity_t<T>& absent = {})
    {
        if (isReading())
            value = absent;
        return (isReading() || !(value == absent)) && (*this)(code, value);
    }
    /// Written as given, dropped on reading.
    template <class T>
    void constant(int code, T value)
    {
        (*this)(code, value);
    }
    /// Drops every unread tag with the code.
    void skip(int code);

    /// Radians in memory, degrees in the file.
    bool angle(int code, double& radians);
    bool optionalAngle(int code, double& radians);
    /// Code 210, left out when it is the Z axis.
    bool extrusion(OdGeVector3d& normal) { return optional(210, normal, OdGeVector3d::kZAxis); }
    /// The index under `code` (62), and from the 2004 format on the true colour (420) and the name (430).
    bool color(OdCmColor& color, int code = 62, int rgbCode = 420, int nameCode = 430);
    /// Whether a true colour went out as its nearest index since the last call, as files before 2004 hold only those.
    bool takeIndexedTrueColor() { return std::exchange(m_hasIndexedTrueColor, false); }
    /// Whether kept tags of a newer version than this file's were left out of it since the last call.
    bool takeLeftOutKeptTags() { return std::exchange(m_hasLeftOutKeptTags, false); }
    /// Said by a class that writes less than it holds, as this version has no place for the rest.
    void loseDetail() { m_hasLostDetail = true; }
    /// Whether a class said so since the last call.
    bool takeLostDetail() { return std::exchange(m_hasLostDetail, false); }
    /// Said by one that keeps data of a newer version than the file's, for want of a form that the file holds.
    void keepNewerData() { m_hasNewerData = true; }
    bool takeNewerData() { return std::exchange(m_hasNewerData, false); }
    /// A symbol record by its name. A name that the file does not define is added to the table; an empty one is null.
    bool symbol(int code, OdDbObjectId& id, OdDb::SymbolTable table);
    /// A text cut into pieces of 250 characters under `partCode`, the last one under `code`.
    bool longText(int code, int partCode, QString& text);
    /// Every unread tag of the subclass, points joined: the items of an xrecord.
    void items(OdResBufList& items);

    /// For fields that other programs may write out of place: among those of another subclass, or before the first
    /// marker. Reading also finds a tag of one of `codes` there, when the current subclass has none of its code and no
    /// subclass that the class read has a field of that code. Writing files them here, in their place.
    void outOfPlace(std::span<const int> codes, const std::function<void()>& fileFields);
    /// The same, once the whole record has been read (see `readDeferred`), so that the subclasses that follow have
    /// taken their own fields first: for a class whose fields other programs write among those of the classes
    /// derived from it. The codes must last as long as the filer.
    void outOfPlaceAfterRecord(std::span<const int> codes, std::function<void()> fileFields);
    /// Reads what `outOfPlaceAfterRecord` left for the end of the record.
    void readDeferred();
    /// A field of the current subclass with that code, which the class does not read: it stays with the object as
    /// it came, and is never taken for a field out of place.
    void leave(int code);

    /// Items that each begin with `firstCode`. Within `fileItem`, reading sees only that item's tags.
    template <class T, class FileItem>
    void list(int firstCode, std::vector<T>& items, FileItem fileItem)
    {
        if (isReading()) {
            forEachItem(firstCode, [&] { fileItem(items.emplace_back()); });
        } else {
            for (T& item : items)
                fileItem(item);
        }
    }
    template <class T>
    void list(int code, std::vector<T>& items)
    {
        list(code, items, [&](T& item) { (*this)(code, item); });
    }
    /// References under one code, leaving out erased objects.
    void references(int code, OdDbObjectIdArray& ids);

    /// For records whose codes repeat with other meanings. Within `fileFields`, reading goes on after the tag read
    /// last, and an operation only takes the very next tag.
    void inOrder(const std::function<void()>& fileFields);
    /// A count, and right after it so many items, `inOrder`.
    template <class T, class FileItem>
    bool counted(int countCode, std::vector<T>& items, FileItem fileItem)
    {
        std::size_t count = items.size();
        if (!(*this)(countCode, count))
            return false;
        inOrder([&] {
            if (isReading())
                items.resize(checkedCount(count));
            for (T& item : items)
                fileItem(item);
        });
        return true;
    }
    /// Fields between two marks, such as 300 "CONTEXT_DATA{" and 301 "}". Reading returns false when none is left.
    bool group(int openCode, const char* openText, int closeCode, const char* closeText,
               const std::function<void()>& fileFields);

    // For reading.
    /// The code of the tag after the one read last; -1 at the end of the subclass.
    int nextCode() const;
    /// The first tag of the whole record with that code, without reading it; null when there is none.
    const OdResBuf* peek(int code) const;
    bool hasSubclass(const char* name) const;
    /// Throws eBadDxfSequence unless so many tags remain.
    std::size_t checkedCount(std::size_t count) const;

    // For the codec.
    OdDbKeptTags unreadTags() const;
    /// Puts kept tags among those written. Tags of a newer format than the one being written are left out.
    void addKeptTags(const OdDbKeptTags& kept);
    OdResBufList& tags() { return m_tags; }

private:
    struct Scope {
        std::size_t begin = 0;
        std::size_t end = 0;
        bool isInOrder = false;
    };

    template <class T>
    bool fileValue(int code, T& value, T (OdResBuf::*read)() const);
    bool integer(int code, std::int64_t& value);
    bool coordinates(int code, double& x, double& y, double* z);
    bool enterSection(int markerCode, const char* name);
    void forEachItem(int firstCode, const std::function<void()>& readItem);
    std::size_t find(int code);
    const OdResBuf* take(int code);
    const OdResBuf* takeAt(std::size_t index);

    OdDbDatabase& m_database;
    OdDb::DwgVersion m_version;
    bool m_isReading;
    bool m_hasIndexedTrueColor = false;
    bool m_hasLeftOutKeptTags = false;
    bool m_hasLostDetail = false;
    bool m_hasNewerData = false;
    /// Those of extended data, from 1000 on, are never out of place.
    static constexpr int kFieldCodes = 1000;

    /// The tags that stand out of place, for `outOfPlace`.
    std::vector<std::size_t> strays(std::span<const int> codes) const;

    OdResBufList m_tags;
    std::vector<char> m_isRead;
    Scope m_scope;
    /// One past the tag read last.
    std::size_t m_next = 0;

    /// The marker of the subclass being read; past the tags when there is none.
    std::size_t m_subclass = SIZE_MAX;
    /// Which codes each subclass asked for, among those that may stand out of place: (marker, code).
    std::bitset<kFieldCodes> m_isWatched;
    std::vector<std::pair<std::size_t, int>> m_asked;
    /// Tags out of place that `find` takes after those of the scope.
    std::vector<std::size_t> m_adopted;
    struct Deferred {
        std::span<const int> codes;
        Scope scope;
        std::size_t subclass;
        std::function<void()> fileFields;
    };
    std::vector<Deferred> m_deferred;
};
