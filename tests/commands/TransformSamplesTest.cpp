// The modifying commands, over every type of entity that the samples have.
#include "drawing/database/OdDbHeaderVariables.h"
#include "drawing/database/OdDbProxy.h"
#include "drawing/editor/ActiveSpace.h"
#include "drawing/editor/selection/OdDbSelectionSet.h"
#include "drawing/entities/annotation/OdDbDimStyled.h"
#include "drawing/geometry/OdGePlane.h"
#include "program/ProgramTest.h"
#include "support/SampleDrawings.h"

#include <QFileInfo>

namespace {

// In bytes; larger samples are skipped by the test below.
constexpr qint64 kLargestSample = 4'000'000;

// A command's answers with the matrix that they should amount to. The selection is not in the
// line, since runOn sets it beforehand, and the closing blank enters the last answer.
struct Transform {
    const char* line;
    OdGeMatrix3d matrix;
};

/// Each maps a box onto a box.
const Transform kTransforms[] = {
    {"_MOVE 0,0 30,-20,5 ", OdGeMatrix3d::translation({30, -20, 5})},
    {"_ROTATE 5,5 90 ", OdGeMatrix3d::rotation(kHalfPi, OdGeVector3d::kZAxis, {5, 5})},
    {"_SCALE 5,5 2 ", OdGeMatrix3d::scaling(2, {5, 5})},
    {"_MIRROR 5,0 5,1 Oui ", OdGeMatrix3d::mirroring({{5, 0}, OdGeVector3d::kXAxis})},
};

/// Those have no type that later samples lack.
bool isDwgBeforeR13(const SampleDrawing& sample)
{
    // A DWG file begins with six characters for its version, and AC1012 is that of R13. They
    // compare as text: AC1009 sorts before it and is skipped.
    return sample.name.endsWith(".dwg") && fileContents(sample.path()).left(6) < "AC1012";
}

/// Its size comes from a style, and its text stays readable: only the points that define it follow exactly.
bool isAnnotation(const OdDbEntity& entity)
{
    return dynamic_cast<const OdDbDimStyled*>(&entity);
}

// An annotation, or an entity without valid extents, is reduced to its first grip point. That
// point follows a transform exactly even where the full box would not. Without grips, the extents
// are returned as they are.
OdGeExtents3d boxOf(const OdDbEntity& entity)
{
    OdGeExtents3d box = entity.getGeomExtents();
    if (const OdGePoint3dArray grips = entity.getGripPoints();
        !grips.empty() && (isAnnotation(entity) || !box.isValid())) {
        box = {};
        box.addPoint(grips.front());
    }
    return box;
}

/// As a share of the box's size.
double mismatch(const OdGeExtents3d& actual, const OdGeExtents3d& source, const OdGeMatrix3d& matrix = {})
{
    // With one box missing the result is 1, far over the tolerances used; with both missing it is
    // 0.
    if (!source.isValid() || !actual.isValid())
        return source.isValid() != actual.isValid();
    // Adding both mapped corners sorts them again into a minimum and a maximum. A quarter turn
    // about 5,5 takes 0,0 to 10,0 and 10,4 to 6,10, so the box runs from 6,0 to 10,10.
    OdGeExtents3d expected;
    expected.addPoint(matrix * source.min);
    expected.addPoint(matrix * source.max);
    // The floor keeps a box that is a single point from dividing by zero.
    return (actual.min.distanceTo(expected.min) + actual.max.distanceTo(expected.max)) /
           std::max(expected.diagonal().length(), 1e-3);
}

class ModifyingCommands : public ProgramTest {
protected:
    void runOn(OdDbObjectId id, const char* line)
    {
        document().GetWorkingSelectionSet() = OdDbSelectionSet({id});
        document().ExecuteCommand(line);
    }

    // Each command runs on the entity in its original state, as every change is rolled back before
    // the next. The entity is edited in place, so the same reference gives the box before and
    // after.
    void checkTransforms(const OdDbEntity& entity)
    {
        const OdGeExtents3d box = boxOf(entity);
        for (const auto& [line, matrix] : kTransforms) {
            const OdDbUndoMark mark = database().startUndoRecord();
            runOn(entity.objectId(), line);
            EXPECT_LT(mismatch(boxOf(entity), box, matrix), 0.01) << line;
            database().rollback(mark);
        }
        // A proxy that forbids cloning has no copy to measure.
        if (const OdDbProxyData* proxy = proxyDataOf(entity); proxy && !proxy->allows(OdDb::kCloningAllowed))
            return;
        const OdDbUndoMark mark = database().startUndoRecord();
        runOn(entity.objectId(), "_COPY 0,0 30,-20,5 ");
        // The copy is the newest entity, and it is displaced by the same 30,-20,5 as the move in
        // the first entry.
        EXPECT_LT(mismatch(boxOf(*entities().back()), box, kTransforms[0].matrix), 0.01) << "copy";
        database().rollback(mark);
    }

    /// The other entities of the selection stay where they are, too.
    void checkRefusal(const OdDbEntity& entity)
    {
        // A circle can be moved on its own, so it would give away a command that moves part of the
        // selection before it meets the refusal.
        document().ExecuteCommand("_CIRCLE 0,0 1 ");
        const auto other = entities().back();
        const OdGeExtents3d box = boxOf(*other);
        document().GetWorkingSelectionSet() = OdDbSelectionSet({other->objectId(), entity.objectId()});
        document().ExecuteCommand(kTransforms[0].line);
        EXPECT_THAT(output().join('\n').toStdString(),
                    testing::HasSubstr("(" + entity.handle().toString().toStdString() + ") ne peut pas"));
        EXPECT_EQ(mismatch(boxOf(*other), box), 0);
    }

    void checkExplode(const OdDbEntity& entity)
    {
        const OdGeExtents3d box = entity.getGeomExtents();
        // If the entity explodes it leaves the list and its parts are added at the end, so the
        // parts start after this many others.
        const std::size_t others = entities().size() - 1;
        const OdDbUndoMark mark = database().startUndoRecord();
        runOn(entity.objectId(), "_EXPLODE");
        // A type that cannot be exploded stays as it is, and there is nothing to compare.
        if (entity.isErased()) {
            OdGeExtents3d parts;
            const auto all = entities();
            for (const auto& part : std::span(all).subspan(others))
                parts.addExt(part->getGeomExtents());
            EXPECT_LT(mismatch(parts, box), 0.05) << "explode";
        }
        database().rollback(mark);
    }
};

} // namespace

TEST_F(ModifyingCommands, WorkOnEveryTypeOfTheSamples)
{
    REQUIRE_SAMPLES();
    QSet<QString> seenInCounts;
    QSet<QString> checked;
    for (const SampleDrawing& sample : sampleDrawings()) {
        // A sample is opened only if its counts name a type not met so far. Skipped samples add
        // nothing to the set, so their types can still bring in a later one.
        const qsizetype known = seenInCounts.size();
        if (QFileInfo(sample.path()).size() > kLargestSample || isDwgBeforeR13(sample))
            continue;
        for (const QString& count : sample.counts.split(' '))
            seenInCounts << count.section('=', 0, 0);
        if (seenInCounts.size() == known)
            continue;

        run("restart\nopen " + sample.path());
        // The points of the commands are typed in the UCS while the matrices are in world
        // coordinates, so the two must coincide.
        document().ExecuteCommand("_UCS G ");
        // Text is then mirrored along with its position, as the mirroring matrix expects.
        database().editHeader().mirrtext = true;
        for (const auto& entity : entities()) {
            const QString type = entity->dxfName() + " " + entity->isA()->name();
            if (checked.contains(type) || isOnLockedLayer(*entity) || !database().header().tilemode)
                continue;
            // Marked only now, so an entity on a locked layer does not use up its type: a later
            // one can still be checked.
            checked << type;
            SCOPED_TRACE((type + " " + entity->handle().toString() + " of " + sample.name).toStdString());
            if (const OdDbProxyData* proxy = proxyDataOf(*entity); proxy && !proxy->allows(OdDb::kTransformAllowed)) {
                checkRefusal(*entity);
            } else {
                checkTransforms(*entity);
                checkExplode(*entity);
            }
        }
    }
    // Guards against a run that passes because hardly anything was opened or checked.
    EXPECT_GT(checked.size(), 40);
}
