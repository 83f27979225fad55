/*
 * Draws one circle with a live preview and a radius label. The first prompt yields a centre or a
 * keyword, and each way of drawing feeds a preview whose callback ends in reshape, which updates
 * the circle and its label together. Prompt results are not read back: run takes the circle as the
 * last callback left it and checks its radius before appending.
 */
#include "commands/draw/CTsCommandCircle.h"

#include "commands/draw/RadiusLabel.h"
#include "commands/framework/CTsCommandCommon.h"
#include "commands/framework/DrawingUnits.h"
#include "drawing/editor/trackers/OdEdInputTracker.h"
#include "drawing/entities/curves/OdDbCircle.h"
#include "drawing/entities/text/OdDbText.h"
#include "drawing/geometry/curves/OdGeCircArc3d.h"

namespace {

// The order must match the keyword list "3P 2P D" in run, since the values are compared with the
// keyword's index there.
enum Keyword { kThreePoints, kTwoPoints, kDiameter };

constexpr auto kLabelColor = OdCmEntityColor::fromRgb(194, 154, 141);
constexpr OdEdOptions kSizeOptions = kFromLastPoint | kNotZero | kNotNegative;

/// The circle being drawn, with a label that tells its radius.
class CircleTracker {
public:
    explicit CircleTracker(CTsCommandCommon& command)
        : m_command(command), m_circle(command.NewEntity<OdDbCircle>()), m_label(command.NewEntity<OdDbText>())
    {
        m_circle->setNormal(command.GetUcsNormal());
        m_label->setColor(kLabelColor);
    }

    const OdSmartPtr<OdDbCircle>& circle() const { return m_circle; }

    void trackRadius(const OdGePoint3d& centre)
    {
        try {
            // The factor turns the size entered into a radius: 30 gives a radius of 30 here, and
            // 15 in trackDiameter, which passes 0.5.
            trackSize(centre, "Specify radius of circle or [Diameter]: ", "Diameter", 1);
        } catch (const OdEdKeyword&) {
            trackDiameter(centre);
        }
    }

    void trackDiameter(const OdGePoint3d& centre) { trackSize(centre, "Specify diameter of circle: ", {}, 0.5); }

    void track2Points()
    {
        const OdGePoint3d first = io().getPoint("Specify first end point of circle's diameter: ");
        OdEdPointPreview preview({}, [&](const OdGePoint3d& second) {
            // For ends (0,0) and (6,8) the centre is (3,4) and the radius is 10 / 2 = 5.
            reshape(preview, {first.midpointTo(second), m_circle->normal(), first.distanceTo(second) / 2});
        });
        io().getPoint("Specify second end point of circle's diameter: ", kRubberBand, &preview);
    }

    void track3Points()
    {
        const OdGeVector3d up = m_circle->normal();
        const OdGePoint3d first = io().getPoint("Specify first point on circle");
        const OdGePoint3d second = io().getPoint("Specify second point on circle", kRubberBand);
        OdEdPointPreview preview({}, [&](const OdGePoint3d& third) {
            // Points in one line give no circle, so a default shape stands in to keep the callback
            // from reading an empty optional. facing(up) keeps the circle's normal on the side of
            // the UCS normal.
            reshape(preview, OdGeCircArc3d::throughPoints(first, second, third).value_or(OdGeCircArc3d()).facing(up));
        });
        io().getPoint("Specify third point on circle", kRubberBand, &preview);
    }

private:
    OdDbUserIO& io() const { return m_command.io(); }

    void trackSize(const OdGePoint3d& centre, const QString& prompt, const QString& keywords, double toRadius)
    {
        m_command.EnableOrtho();
        OdEdRealPreview preview({}, [&](double size) {
            reshape(preview, {centre, m_circle->normal(), size * toRadius});
        });
        io().getDist(prompt, {.options = kSizeOptions, .keywords = keywords, .tracker = &preview});
    }

    void reshape(OdEdInputTracker& preview, const OdGeCircArc3d& shape)
    {
        m_circle->setCircArc(shape);
        // The circle has already taken the zero radius, so run can refuse it; just the display is
        // emptied.
        if (shape.radius == 0)
            return preview.showOnly({});
        placeRadiusLabel(*m_label, formatDrawingLength(m_command.database(), shape.radius), *m_circle, preview);
        preview.showOnly({m_circle, m_label});
    }

    CTsCommandCommon& m_command;
    OdSmartPtr<OdDbCircle> m_circle;
    OdSmartPtr<OdDbText> m_label;
};

} // namespace

void TsCmd::CTsCommandCircle::run(CTsCommandCommon& command)
{
    CircleTracker tracker(command);
    // "Diameter" at the radius prompt is caught inside trackRadius, so a keyword that gets here
    // comes from the first prompt's own list.
    try {
        tracker.trackRadius(
            command.io().getPoint("Specify center point for circle or [3P/2P]: ", {.keywords = "3P 2P D"}));
    } catch (const OdEdKeyword& keyword) {
        if (keyword.keywordIndex() == kThreePoints)
            tracker.track3Points();
        else if (keyword.keywordIndex() == kTwoPoints)
            tracker.track2Points();
        else
            tracker.trackDiameter(command.io().getPoint("Specify center point for circle"));
    }
    // Catches points that coincide within tolerance, such as two equal ends of a diameter.
    if (tracker.circle()->radius() <= OdGeTol::global.equalPoint)
        throw OdError(eDegenerateGeometry, "Ces points ne définissent pas de cercle.");
    command.Append(tracker.circle());
}
