/*
 * Collects the objects that are about to change, each one once, and serves them in two rounds.
 * settle() lets them and their persistent reactors respond, which may lengthen the list;
 * tellListeners() then takes the list over and reports it, so it belongs after settle(). Both
 * share one busy flag, so a call to either from inside a round returns at once.
 */
#include "drawing/database/undo/OdDbChangeJournal.h"

#include "drawing/database/OdDbObject.h"

#include <QScopedValueRollback>

#include <algorithm>

namespace {

/// A listener may remove itself or another while it is being told.
template <class Reactor, class Tell>
void tellEach(const std::vector<Reactor*>& reactors, Tell tell)
{
    // Loops over a copy, since a listener that adds or removes one may invalidate iterators of the
    // live list. Whoever has left the live list by then is skipped.
    for (Reactor* reactor : std::vector(reactors)) {
        if (std::ranges::count(reactors, reactor) > 0)
            tell(*reactor);
    }
}

template <class Reactor>
void addOnce(std::vector<Reactor*>& reactors, Reactor* reactor)
{
    if (std::ranges::count(reactors, reactor) == 0)
        reactors.push_back(reactor);
}

} // namespace

void OdDbChangeJournal::note(OdDbObject& object, bool isNew)
{
    // Grows with each call, while the entry keeps the state before the first change: an object
    // made and then modified still has wasValid false.
    ++m_revision;
    if (!std::exchange(object.m_isInJournal, true))
        m_changes.push_back({object.objectId(), !isNew && !object.isErased()});
}

void OdDbChangeJournal::noteHeader()
{
    ++m_revision;
    m_hasHeaderChanged = true;
}

void OdDbChangeJournal::settle()
{
    if (m_isBusy)
        return;
    const QScopedValueRollback busy(m_isBusy, true);
    // The list grows meanwhile, but holds each object once, so cycles end.
    for (std::size_t i = 0; i < m_changes.size(); ++i) {
        const OdDbObjectPtr object = m_changes[i].id.stub()->object;
        // An erased object is not brought up to date, but its reactors are still told.
        if (!object->isErased()) {
            object->m_isOpenForWrite = true;
            object->afterModify();
        }
        for (OdDbObjectId reactorId : OdDbObjectIdArray(object->persistentReactors())) {
            // By custom a dictionary is listed as a reactor of its entries, but it has nothing to follow.
            if (reactorId != object->ownerId() && reactorId.isValid())
                reactorId.safeOpenForWrite()->dependencyChanged(*object);
        }
    }
}

void OdDbChangeJournal::tellListeners()
{
    if (m_isBusy)
        return;
    const QScopedValueRollback busy(m_isBusy, true);
    // Emptying the list and the flags before anyone is told lets a listener's own changes enter a
    // fresh list, which waits for the next call.
    const std::vector<OdDbChange> changes = std::exchange(m_changes, {});
    for (const OdDbChange& change : changes)
        change.id.stub()->object->m_isInJournal = false;

    if (std::exchange(m_hasHeaderChanged, false))
        tellEach(m_reactors, [](OdDbDatabaseReactor& reactor) { reactor.headerChanged(); });
    if (!changes.empty())
        tellEach(m_reactors, [&](OdDbDatabaseReactor& reactor) { reactor.objectsChanged(changes); });

    for (const OdDbChange& change : changes) {
        const auto listeners = m_objectReactors.find(change.id);
        if (listeners == m_objectReactors.end())
            continue;
        const OdDbObject& object = *change.id.stub()->object;
        tellEach(listeners->second, [&](OdDbObjectReactor& reactor) {
            // Valid before and erased now, or the reverse, is a change of erasure. Valid at both
            // ends is a modification. An object made and erased in between (false, true) matches
            // neither branch and is not reported.
            if (change.wasValid == object.isErased())
                reactor.erased(object, object.isErased());
            else if (change.wasValid)
                reactor.modified(object);
        });
    }
}

void OdDbChangeJournal::sayGoodbye(const OdDbDatabase& database)
{
    tellEach(m_reactors, [&](OdDbDatabaseReactor& reactor) { reactor.goodbye(database); });
    for (const auto& [id, reactors] : m_objectReactors)
        tellEach(reactors, [&](OdDbObjectReactor& reactor) { reactor.goodbye(*id.stub()->object); });
}

void OdDbChangeJournal::addReactor(OdDbDatabaseReactor* reactor)
{
    addOnce(m_reactors, reactor);
}

void OdDbChangeJournal::removeReactor(OdDbDatabaseReactor* reactor)
{
    std::erase(m_reactors, reactor);
}

void OdDbChangeJournal::addReactor(OdDbObjectId id, OdDbObjectReactor* reactor)
{
    addOnce(m_objectReactors[id], reactor);
}

void OdDbChangeJournal::removeReactor(OdDbObjectId id, OdDbObjectReactor* reactor)
{
    // The entry stays even when its list runs empty, so the reference that tellListeners() holds
    // into the map survives a listener's removing itself.
    if (const auto listeners = m_objectReactors.find(id); listeners != m_objectReactors.end())
        std::erase(listeners->second, reactor);
}
