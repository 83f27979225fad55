// A database's stubs, by handle. It owns their objects.
#pragma once

#include "drawing/database/OdDbObjectId.h"

#include <array>
#include <deque>
#include <map>

class OdDbHandleTable {
public:
    explicit OdDbHandleTable(OdDbDatabase& database) : m_database(database) {}
    OdDbHandleTable(const OdDbHandleTable&) = delete;
    ~OdDbHandleTable();

    OdDbStub* find(OdDbHandle handle) const;
    OdDbStub& findOrAdd(OdDbHandle handle);
    /// With the next free handle.
    OdDbStub& add();
    /// Without a handle until `endLoading`, since a file may still claim any.
    OdDbStub& addUnnumbered();
    void endLoading(OdDbHandle fileSeed);

    /// The lowest handle that was free when the loading ended.
    OdDbHandle loadedSeed() const { return m_loadedSeed; }
    /// Those that have an object, in the order of handles; unnumbered ones last.
    OdDbObjectIdArray ids() const;

private:
    /// Handles come in runs, with gaps of any size between them.
    static constexpr std::uint64_t kPageSize = 32;
    using Page = std::array<OdDbStub*, kPageSize>;

    OdDbStub*& slot(OdDbHandle handle) { return m_pages[handle.value / kPageSize][handle.value % kPageSize]; }
    void number(OdDbStub& stub);

    OdDbDatabase& m_database;
    std::deque<OdDbStub> m_stubs;
    std::map<std::uint64_t, Page> m_pages;
    std::vector<OdDbStub*> m_unnumbered;
    OdDbHandle m_next{1};
    /// The page of `m_next`, as it was last looked up; pages are never removed.
    Page* m_nextPage = nullptr;
    std::uint64_t m_nextPageNumber = 0;
    OdDbHandle m_loadedSeed{1};
};
