/*
 * Draws one arc, shaping it live while the end point is asked for. A first point leads to the
 * three-point way; the centre keyword arrives as an exception and leads to the other. Both give
 * askEnd a function that turns an end point into an arc or into nothing, and the tracker reshapes
 * its arc through it. run appends the arc that the last end point gave.
 */
#include "commands/draw/CTsCommandArc.h"

#include "commands/framework/CTsCommandCommon.h"
#include "drawing/editor/trackers/OdEdInputTracker.h"
#include "drawing/entities/curves/OdDbArc.h"
#include "drawing/geometry/curves/OdGeCircArc3d.h"

namespace {

using Shape = std::optional<OdGeCircArc3d>;

/// Shows the arc that each end point would give, where there is one.
class ArcTracker : public OdEdPointTracker {
public:
    explicit ArcTracker(CTsCommandCommon& command) : m_io(command.io()), m_arc(command.NewEntity<OdDbArc>()) {}

    /// Null when the last end point gave none.
    OdDbEntityPtr arc() const { return m_hasShape ? m_arc : nullptr; }

    void askEnd(std::function<Shape(const OdGePoint3d&)> shapeTo, const QString& keywords = {})
    {
        m_shapeTo = std::move(shapeTo);
        try {
            m_io.getPoint("Spécifiez l'extrémité de l'arc: ",
                          {.options = kRubberBand, .keywords = keywords, .tracker = this});
        } catch (const OdEdEmptyInput&) {
            // With an arc on show, Enter takes it, since setValue has already shaped m_arc. With
            // none there is nothing to take, so the exception goes on.
            if (!m_hasShape)
                throw;
        }
    }

    void setValue(const OdGePoint3d& end) override
    {
        const Shape shape = m_shapeTo(end);
        // Refreshed for every point; otherwise arc() would hand out the arc of an earlier point
        // after one that gives none.
        m_hasShape = shape.has_value();
        showOnly({});
        if (shape) {
            m_arc->setCircArc(*shape);
            show(m_arc);
        }
    }

private:
    OdDbUserIO& m_io;
    OdSmartPtr<OdDbArc> m_arc;
    std::function<Shape(const OdGePoint3d&)> m_shapeTo;
    bool m_hasShape = false;
};

void track2ndPoint(CTsCommandCommon& command, ArcTracker& tracker, const OdGePoint3d& first)
{
    const OdGePoint3d second = command.io().getPoint("Spécifiez le second point de l'arc : ", kRubberBand);
    tracker.askEnd([&](const OdGePoint3d& end) -> Shape {
        const Shape arc = OdGeCircArc3d::throughPoints(first, second, end);
        return arc ? arc->facing(command.GetUcsNormal()) : arc;
    });
}

void track1stPointCenter(CTsCommandCommon& command, ArcTracker& tracker, const OdGePoint3d& centre)
{
    const OdGePoint3d start = command.io().getPoint("Spécifiez le premier point de l'arc : ", kRubberBand);
    // The end prompt's rubber band should start from the centre, not from the start point just
    // picked.
    command.io().setLastPoint(centre);

    const OdGeVector3d normal = command.GetUcsNormal();
    bool isCounterClockwise = true;
    const auto shapeTo = [&, toPlane = OdGeMatrix3d::worldToPlane(normal)](const OdGePoint3d& end) -> Shape {
        OdGeVector2d from = (toPlane * (start - centre)).convert2d();
        OdGeVector2d to = (toPlane * (end - centre)).convert2d();
        // A point on the centre has no direction, and two equal directions leave no sweep between
        // them.
        if (from.isZeroLength() || to.isZeroLength() || (from.normal() - to.normal()).isZeroLength())
            return std::nullopt;
        if (!isCounterClockwise)
            std::swap(from, to);
        // The end gives a direction only. With centre (0,0), start (5,0) and end (0,2), the radius
        // is 5 and the arc runs from 0 to 90 degrees; after "I" it runs from 90 round to 0.
        return OdGeCircArc3d{centre, normal, centre.distanceTo(start), from.angle(), to.angle()};
    };
    while (true) {
        try {
            return tracker.askEnd(shapeTo, "I");
        } catch (const OdEdKeyword&) {
            isCounterClockwise = !isCounterClockwise;
        }
    }
}

} // namespace

void TsCmd::CTsCommandArc::run(CTsCommandCommon& command)
{
    OdDbUserIO& io = command.io();
    ArcTracker tracker(command);
    try {
        track2ndPoint(command, tracker,
                      io.getPoint("Specify first point for arc or [center]: ", {.keywords = "Center"}));
    } catch (const OdEdKeyword&) {
        track1stPointCenter(command, tracker, io.getPoint("Specify center point: "));
    }
    if (!tracker.arc())
        throw OdError(eDegenerateGeometry, "Ces points ne définissent pas d'arc.");
    command.Append(tracker.arc());
}
