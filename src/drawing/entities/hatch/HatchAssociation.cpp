// How an OdDbHatch takes its loops from entities, and follows them as their persistent reactor.
#include "drawing/entities/curves/OdDbCurve.h"
#include "drawing/entities/hatch/OdDbHatch.h"

namespace {

/// The height of the first curve among them; nothing when there is none.
std::optional<double> elevationOf(const OdDbObjectIdArray& ids, const OdGeMatrix3d& worldToPlane)
{
    // Entities that are no curves, or curves without a start point, are passed over.
    for (const OdDbObjectId id : ids) {
        const auto curve = id.open<OdDbCurve>();
        if (const auto start = curve ? curve->getStartPoint() : std::nullopt)
            return (worldToPlane * *start).z;
    }
    return std::nullopt;
}

/// Whether the loop needed no lines of its own between the curves.
bool meetEndToEnd(const OdDbObjectIdArray& ids, const HatchLoop& loop, const OdGeMatrix3d& worldToPlane)
{
    constexpr double kRelativeGap = 1e-5;
    double length = 0;
    for (const OdDbObjectId id : ids) {
        if (const auto curve = id.open<OdDbCurve>())
            length += curve->geometry().transformedBy(worldToPlane).projectedAlong(OdGeVector3d::kZAxis).length();
    }
    // Any line added to close the loop makes it longer than its sources. Three sides of a square
    // of 10 sum to 30, but chain and remaining gap make 40, so the answer is no. The sources are
    // measured in projection because the loop is flat.
    const OdGeCurve3d chain = loop.curve();
    return chain.length() + chain.endPoint().distanceTo(chain.startPoint()) <= length * (1 + kRelativeGap);
}

} // namespace

void OdDbHatch::appendLoop(HatchLoop::Type type, const OdDbObjectIdArray& ids)
{
    assertWriteEnabled();
    const OdGeMatrix3d toPlane = OdGeMatrix3d::worldToPlane(m_normal);
    // The first loop sets the height of the whole hatch; later ones do not move it.
    if (m_loops.empty())
        m_elevation = elevationOf(ids, toPlane).value_or(m_elevation);
    for (HatchLoop& loop : HatchLoop::fromEntities(ids, toPlane)) {
        // Whether a loop is a polyline depends on what was built from the entities, so the
        // caller's flag for it is ignored.
        loop.type |= type & ~HatchLoop::kPolyline;
        if (!m_isAssociative)
            loop.sources.clear();
        m_loops.push_back(std::move(loop));
    }
    listenToSources();
}

void OdDbHatch::setAssociative(bool isAssociative)
{
    // Switching on only sets the flag; it registers with no source. Switching off must remove the
    // reactors before the loops forget their sources, because sourceIds reads them from there.
    change(m_isAssociative, isAssociative);
    if (isAssociative)
        return;
    for (const OdDbObjectId id : sourceIds()) {
        // A source is opened for writing only if this hatch is among its reactors, so others are
        // not modified.
        if (const auto source = id.open(); source && std::ranges::count(source->persistentReactors(), objectId()) > 0)
            upgradeOpen(*source)->removePersistentReactor(objectId());
    }
    for (HatchLoop& loop : m_loops)
        loop.sources.clear();
}

OdDbObjectIdArray OdDbHatch::sourceIds() const
{
    OdDbObjectIdArray ids;
    for (const HatchLoop& loop : m_loops)
        ids.insert(ids.end(), loop.sources.begin(), loop.sources.end());
    return ids;
}

bool OdDbHatch::liesOnSources() const
{
    const OdGeMatrix3d toPlane = OdGeMatrix3d::worldToPlane(m_normal);
    return std::ranges::all_of(m_loops, [&](const HatchLoop& loop) { return loop.liesOnSources(toPlane); });
}

void OdDbHatch::listenToSources()
{
    if (!database())
        return;
    for (const OdDbObjectId id : sourceIds()) {
        // The check for an existing entry lets this run again after each appended loop without
        // registering twice.
        if (const auto source = id.open(); source && std::ranges::count(source->persistentReactors(), objectId()) == 0)
            upgradeOpen(*source)->addPersistentReactor(objectId());
    }
}

void OdDbHatch::afterAppend()
{
    // The association survives only if each source has the same owner as the hatch and the loops
    // still lie on the sources.
    const auto isBeside = [this](OdDbObjectId id) { return id.isValid() && id.open()->ownerId() == ownerId(); };
    if (std::ranges::all_of(sourceIds(), isBeside) && liesOnSources())
        listenToSources();
    else
        setAssociative(false);
}

void OdDbHatch::afterClone(OdDbObjectId original, const OdDbIdMapping&)
{
    const OdDbObjectIdArray theirs = original.safeOpen<OdDbHatch>()->sourceIds();
    // An id that the original also has was not replaced in cloning, so its source was not copied
    // along. Keeping it would make the copy follow the original's boundary; one such id ends the
    // association.
    const auto isCopy = [&](OdDbObjectId id) { return id.isValid() && std::ranges::count(theirs, id) == 0; };
    if (std::ranges::all_of(sourceIds(), isCopy))
        listenToSources();
    else
        setAssociative(false);
}

void OdDbHatch::afterModify()
{
    // The flag is cleared as it is read, so one transformation leads to one check. A hatch moved
    // away from its sources stops following them.
    if (std::exchange(m_wasTransformed, false) && !liesOnSources())
        setAssociative(false);
}

void OdDbHatch::dependencyChanged(const OdDbObject& dependency)
{
    for (HatchLoop& loop : m_loops) {
        // One failure ends the association for the whole hatch. That clears the sources of all
        // loops but leaves the loops themselves, so the iteration stays valid and the flag stops
        // further rebuilding.
        if (m_isAssociative && std::ranges::count(loop.sources, dependency.objectId()) > 0 && !rebuild(loop))
            setAssociative(false);
    }
}

// False means that the loop can no longer follow its sources; the caller then ends the
// association. The loop is left as it was in that case.
bool OdDbHatch::rebuild(HatchLoop& loop)
{
    if (!std::ranges::all_of(loop.sources, &OdDbObjectId::isValid))
        return false;
    const OdGeMatrix3d toPlane = OdGeMatrix3d::worldToPlane(m_normal);
    std::vector<HatchLoop> rebuilt = HatchLoop::fromEntities(loop.sources, toPlane);
    // A traced loop may use only parts of entities that cross, or of a block. It holds for as long as they stay put.
    const bool isWhole = rebuilt.size() == 1 &&
                         (rebuilt[0].type & HatchLoop::kTextbox) == (loop.type & HatchLoop::kTextbox) &&
                         (loop.sources.size() == 1 || meetEndToEnd(loop.sources, rebuilt[0], toPlane));
    if (!isWhole)
        return loop.liesOnSources(toPlane);
    // The old flags must be merged in before the assignment below overwrites them; the polyline
    // flag comes from the new shape.
    rebuilt[0].type |= loop.type & ~HatchLoop::kPolyline;
    loop = std::move(rebuilt[0]);
    // As in appendLoop, only the first loop decides the height.
    if (&loop == &m_loops.front())
        m_elevation = elevationOf(loop.sources, toPlane).value_or(m_elevation);
    return true;
}
