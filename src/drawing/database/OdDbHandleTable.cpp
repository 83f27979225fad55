#include "drawing/database/OdDbHandleTable.h"

#include "drawing/database/OdDbObject.h"

OdDbHandleTable::~OdDbHandleTable()
{
    for (OdDbStub& stub : m_stubs) {
        if (OdDbObject* object = std::exchange(stub.object, nullptr)) {
            // Someone may hold it for longer.
            object->m_stub = nullptr;
            object->release();
        }
    }
}

OdDbStub* OdDbHandleTable::find(OdDbHandle handle) const
{
    const auto page = m_pages.find(handle.value / kPageSize);
    return page == m_pages.end() ? nullptr : page->second[handle.value % kPageSize];
}

OdDbStub& OdDbHandleTable::findOrAdd(OdDbHandle handle)
{
    OdDbStub*& stub = slot(handle);
    if (!stub)
        stub = &m_stubs.emplace_back(&m_database, handle);
    return *stub;
}

void OdDbHandleTable::number(OdDbStub& stub)
{
    // A handle that something still points to must not find a new object. New objects take handles in a run, so the
    // page of the next one is looked up once for all its slots: a million vertices would spend more on the map than
    // on the rest of their adding.
    for (;; ++m_next.value) {
        const std::uint64_t pageNumber = m_next.value / kPageSize;
        if (!m_nextPage || m_nextPageNumber != pageNumber) {
            m_nextPage = &m_pages[pageNumber];
            m_nextPageNumber = pageNumber;
        }
        if (OdDbStub*& free = (*m_nextPage)[m_next.value % kPageSize]; !free) {
            stub.handle = m_next;
            free = &stub;
            ++m_next.value;
            return;
        }
    }
}

OdDbStub& OdDbHandleTable::add()
{
    OdDbStub& stub = m_stubs.emplace_back(&m_database);
    number(stub);
    return stub;
}

OdDbStub& OdDbHandleTable::addUnnumbered()
{
    return *m_unnumbered.emplace_back(&m_stubs.emplace_back(&m_database));
}

void OdDbHandleTable::endLoading(OdDbHandle fileSeed)
{
    // Beyond this a handle is damage, and counting on from it could overflow.
    constexpr OdDbHandle kHighestSeed{std::uint64_t(1) << 60};
    if (fileSeed < kHighestSeed)
        m_next = std::max(m_next, fileSeed);
    for (const OdDbStub& stub : m_stubs) {
        if (stub.object && stub.handle < kHighestSeed)
            m_next.value = std::max(m_next.value, stub.handle.value + 1);
    }
    for (OdDbStub* stub : std::exchange(m_unnumbered, {}))
        number(*stub);
    m_loadedSeed = m_next;
}

OdDbObjectIdArray OdDbHandleTable::ids() const
{
    OdDbObjectIdArray result;
    result.reserve(m_stubs.size());
    for (const auto& [number, page] : m_pages) {
        for (OdDbStub* stub : page) {
            if (stub && stub->object)
                result.emplace_back(stub);
        }
    }
    for (OdDbStub* stub : m_unnumbered)
        result.emplace_back(stub);
    return result;
}
