/*
 * Places a diameter or radius dimension on a circle or arc that the user picks. Both commands ask
 * for the curve, create their dimension and share one tracking routine, which turns each cursor
 * position into chord point, leader length and text position. What differs is the other end: the
 * diameter moves its far chord point along through a callback, while the radius has its centre set
 * once beforehand.
 */
#include "commands/dimensions/CircleDimensionCommands.h"

#include "commands/framework/CTsCommandCommon.h"
#include "commands/framework/SelectionFilters.h"
#include "drawing/editor/trackers/OdEdInputTracker.h"
#include "drawing/entities/curves/OdDbArc.h"
#include "drawing/entities/curves/OdDbCircle.h"
#include "drawing/entities/dimensions/OdDbDiametricDimension.h"
#include "drawing/entities/dimensions/OdDbRadialDimension.h"
#include "drawing/geometry/OdGePlane.h"
#include "drawing/geometry/curves/OdGeCircArc3d.h"

namespace {

std::optional<OdGeCircArc3d> askCircle(CTsCommandCommon& command)
{
    const OdDbSelectionSet selection = command.Select("Selectionnez le Cercle ou l'arc :", kSelectSinglePass,
                                                      ClassFilter2(OdDbCircle::desc(), OdDbArc::desc()));
    // Circles and arcs are both opened through their common base. The geometry is returned by
    // value, so the entity need not stay open.
    if (!selection.isEmpty())
        return selection.begin()->safeOpen<OdDbCircularCurve>()->circArc();
    command.Print("\n No Arc or circle found");
    return std::nullopt;
}

/// `afterChord` is given the vector from the centre to each new chord point.
void trackChordPoint(CTsCommandCommon& command, const OdSmartPtr<OdDbChordDimension>& dimension,
                     const OdGeCircArc3d& circle, const std::function<void(const OdGeVector3d&)>& afterChord)
{
    dimension->setNormal(circle.normal);
    OdEdPointPreview preview({dimension}, [&](const OdGePoint3d& cursor) {
        // The cursor is first brought into the circle's plane. With centre (0, 0), radius 5 and
        // the cursor at (6, 8), the chord point is (3, 4), the leader length 10 and the text at
        // (6, 8).
        const OdGeVector3d toText = OdGePlane{circle.center, circle.normal}.closestPointTo(cursor) - circle.center;
        // At the centre there is no direction to normalise, so the dimension keeps its last
        // position.
        if (toText.isZeroLength())
            return;
        dimension->setChordPoint(circle.center + toText.normal() * circle.radius);
        afterChord(toText.normal() * circle.radius);
        dimension->setLeaderLength(toText.length());
        dimension->setTextPosition(circle.center + toText);
    });
    // It starts towards the origin or, for a circle that is centred there, along X.
    preview.setValue(circle.center + circle.normal.perpVector() * circle.radius);
    preview.setValue(OdGePoint3d::kOrigin);
    try {
        // The rubber band is drawn from the last point, here the centre.
        command.io().setLastPoint(circle.center);
        command.io().getPoint("Specify first end point of circle's diameter: ", kRubberBand, &preview);
    } catch (const OdEdCancel&) {
        // It stays as it was last shown.
    }
    // Stands after the catch so that it is reached on cancelling too.
    command.Append(dimension);
}

} // namespace

void TsCmd::CTsCommandDiametricDimension::run(CTsCommandCommon& command)
{
    if (const auto circle = askCircle(command)) {
        const auto dimension = command.NewEntity<OdDbDiametricDimension>();
        // The far end is the chord point mirrored at the centre: (3, 4) about (0, 0) gives (-3,
        // -4).
        trackChordPoint(command, dimension, *circle,
                        [&](const OdGeVector3d& radius) { dimension->setFarChordPoint(circle->center - radius); });
    }
}

void TsCmd::CTsCommandRadialDimension::run(CTsCommandCommon& command)
{
    if (const auto circle = askCircle(command)) {
        const auto dimension = command.NewEntity<OdDbRadialDimension>();
        // Tracking does not touch the centre, so it has to be set before the preview starts.
        dimension->setCenter(circle->center);
        trackChordPoint(command, dimension, *circle, [](const OdGeVector3d&) {});
    }
}
