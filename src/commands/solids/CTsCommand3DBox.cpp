/*
 * Asks for a box step by step and shows it while it is being given. The state of the BoxTracker
 * says both which question run() asks next and how setValue() understands the answer, so it may
 * change only after the answer has been taken in. Points and distances update the size, angle and
 * centre in UCS coordinates, and rebuild() makes the solid from them in the world. The loop goes
 * on until the state is kDone, and only then is the solid appended.
 */
#include "commands/solids/CTsCommand3DBox.h"

#include "commands/framework/CTsCommandCommon.h"
#include "drawing/editor/trackers/OdEdInputTracker.h"
#include "drawing/entities/solids/OdDb3dSolid.h"

namespace {

/// The prompts of the box, in the order in which they can come. Each answer shapes the box and leads to another.
enum State {
    kFirstCorner,
    kOtherCorner,
    kCubeEdge,
    kLength,
    kWidth,
    kHeight,
    kTwoPointHeight,
    kCentre,
    kCorner,
    kCentredCube,
    kCentredLength,
    kCentredWidth,
    kCentredHeight,
    kDone,
};

/// A size below this is no size.
constexpr double kTiny = 1e-6;
/// What a size that is no size becomes, so that the box can still be shown.
constexpr double kThin = 0.001;
constexpr double kFlatAngle = 1e-10;

double atLeastThin(double size)
{
    // -5 gives 5 and 0 gives 0.001. The sign is lost here, so callers that need the side look at
    // the value itself.
    return std::abs(size) < kTiny ? kThin : std::abs(size);
}

/// The turn about Z that brings the box's Y axis on to the direction.
double angleOf(const OdGeVector3d& direction)
{
    const OdGeVector3d unit = direction.normal();
    // Rounding can leave a unit vector's X just beyond 1, for which asin has no result.
    const double turn = std::asin(std::clamp(unit.x, -1., 1.));
    if (std::abs(turn) <= kFlatAngle)
        return 0;
    // The direction (1, 0) gives minus a quarter turn, which takes Y on to X. For a negative Y the
    // turn leads to the opposite direction, which is the same for a box turned about its own
    // middle.
    return unit.y >= 0 ? -turn : turn;
}

OdGeVector3d leftOf(const OdGeVector3d& vector)
{
    // A quarter turn counterclockwise in the XY plane: (1, 0) gives (0, 1). Any Z is dropped.
    return {-vector.y, vector.x, 0};
}

/// The box while it is being given, in the coordinates of the UCS.
class BoxTracker : public OdEdPointTracker, public OdEdRealTracker {
public:
    BoxTracker(CTsCommandCommon& command, const OdDbUcs& ucs)
        : m_solid(command.NewEntity<OdDb3dSolid>()), m_toWorld(ucs.toWorld()), m_toUcs(m_toWorld.inverse())
    {
        show(m_solid);
    }

    State state = kFirstCorner;

    const OdSmartPtr<OdDb3dSolid>& solid() const { return m_solid; }

    void setValue(const OdGePoint3d& worldPoint) override
    {
        const OdGePoint3d point = m_toUcs * worldPoint;
        // Angle and size start afresh with each point, so nothing remains of an earlier cursor
        // position. The distances that follow keep what the last point set.
        m_angle = 0;
        m_size = {kThin, kThin, kThin};
        switch (state) {
        case kFirstCorner:
            m_first = point;
            return;
        case kOtherCorner:
            m_second = point;
            m_centre = m_first.midpointTo(m_second);
            // The other corner may lie on any side of the first. The height stays thin until it is
            // asked for.
            m_size.x = std::abs(m_second.x - m_first.x);
            m_size.y = std::abs(m_second.y - m_first.y);
            break;
        case kCubeEdge: {
            const OdGeVector3d edge = point - m_first;
            m_angle = angleOf(edge);
            const double length = edge.length();
            m_size = {length, length, length};
            // The cube lies to the left of its edge. From (0, 0) to (10, 0) the opposite corner is
            // (10, 10) and the centre (5, 5, 5).
            m_second = point + leftOf(edge.normal()) * length;
            const OdGePoint3d middle = m_first.midpointTo(m_second);
            m_centre = {middle.x, middle.y, length / 2};
            break;
        }
        case kLength:
            // Here m_second is the end of the length edge and not yet the opposite corner; the
            // width step needs that edge to know its direction.
            m_second = point;
            m_angle = angleOf(point - m_first);
            m_size.y = (point - m_first).length();
            m_centre = m_first.midpointTo(m_second);
            break;
        case kCentre:
            m_centre = point;
            return;
        case kCorner: {
            // The corner opposite the picked one mirrors it at the centre: with the centre at (5,
            // 5) and a corner at (8, 9) the first is (2, 1), and the box measures 6 by 8.
            const OdGeVector3d diagonal = (point - m_centre) * 2;
            m_second = point;
            m_first = point - diagonal;
            m_size.x = std::abs(diagonal.x);
            m_size.y = std::abs(diagonal.y);
            break;
        }
        case kCentredCube: {
            const OdGeVector3d half = point - m_centre;
            m_angle = angleOf(half);
            // The point marks the middle of a side, so the distance from the centre is half the
            // size.
            const double size = 2 * half.length();
            m_size = {size, size, size};
            break;
        }
        case kCentredLength:
            m_angle = angleOf(point - m_centre);
            m_size.y = 2 * (point - m_centre).length();
            break;
        default:
            break;
        }
        rebuild();
    }

    void setValue(double value) override
    {
        switch (state) {
        case kWidth: {
            m_size.x = atLeastThin(value);
            // The width goes to the left of the length edge, or to the right when negative. For an
            // edge from (0, 0) to (10, 0), 4 puts the centre at (5, 2) and -4 at (5, -2).
            OdGeVector3d offset = leftOf((m_second - m_first).normal()) * m_size.x;
            if (value < 0)
                offset = -offset;
            m_centre = m_first + ((m_second - m_first) + offset) / 2;
            break;
        }
        case kHeight:
            // The box stands on the plane of the UCS, at whatever height its corners were picked.
            m_size.z = atLeastThin(value);
            // A height of -6 gives a box 6 high with its centre at -3, below the plane.
            m_centre.z = value < 0 ? -std::abs(value) / 2 : std::abs(value) / 2;
            break;
        case kTwoPointHeight:
            // This height has no side: a negative one becomes thin too, and the box stands above
            // the plane.
            m_size.z = value < kTiny ? kThin : value;
            m_centre.z = m_size.z / 2;
            break;
        case kCentredWidth:
            // The width is given from the centre, so 3 makes a box 6 wide. The height below is the
            // whole one, and the centre stays where it was picked.
            m_size.x = atLeastThin(2 * value);
            break;
        case kCentredHeight:
            m_size.z = atLeastThin(value);
            break;
        default:
            break;
        }
        rebuild();
    }

private:
    void rebuild()
    {
        // Written as a negation so that a size that is not a number fails as well. The solid then
        // keeps its last good shape.
        if (!(m_size.x > kTiny && m_size.y > kTiny && m_size.z > kTiny))
            return;
        m_solid->createBox(m_size.x, m_size.y, m_size.z);
        // The box is made around the origin and must be turned there. Turned after the move to its
        // centre, it would swing around the origin of the UCS.
        if (std::abs(m_angle) > kFlatAngle)
            m_solid->transformBy(OdGeMatrix3d::rotation(m_angle, OdGeVector3d::kZAxis));
        m_solid->transformBy(m_toWorld * OdGeMatrix3d::translation(m_centre.asVector()));
    }

    OdSmartPtr<OdDb3dSolid> m_solid;
    OdGeMatrix3d m_toWorld;
    // Initialised from m_toWorld, which must therefore be declared before it.
    OdGeMatrix3d m_toUcs;
    OdGePoint3d m_first;
    OdGePoint3d m_second;
    OdGePoint3d m_centre;
    OdGeVector3d m_size{kThin, kThin, kThin};
    double m_angle = 0;
};

} // namespace

void TsCmd::CTsCommand3DBox::run(CTsCommandCommon& command)
{
    BoxTracker box(command, command.GetUcs());
    OdDbUserIO& io = command.io();
    // A keyword leads to the state of its index; -1 stands for one that the state does not take.
    const auto ask = [&](State next, std::initializer_list<State> byKeyword, auto prompt) {
        try {
            prompt();
            // Reached only when the prompt didn't throw. After an error that is caught without a
            // new state, the loop asks the same question again.
            box.state = next;
        } catch (const OdEdKeyword& keyword) {
            // The list follows the order of the words in the prompt's keywords: of "Cube Length",
            // 0 leads to the first state and 1 to the second.
            if (keyword.keywordIndex() < int(byKeyword.size()))
                box.state = byKeyword.begin()[keyword.keywordIndex()];
            else
                command.Print("Point or option keyword required.");
        } catch (const OdError& error) {
            // A size beyond all measure makes no box: the same question comes again.
            if (error.code() != eDegenerateGeometry)
                throw;
            command.Print(error.description());
        }
    };
    const auto point = [&](const char* prompt, const char* keywords, bool isTracked) {
        // The prompt, keywords and flag are captured by value, because the returned function runs
        // after this call has ended.
        return [&io, &box, prompt, keywords, isTracked] {
            // The answer is passed on by hand, since a prompt without a tracker would otherwise
            // leave the point unknown to the box.
            box.setValue(io.getPoint(prompt, {.keywords = keywords, .tracker = isTracked ? &box : nullptr}));
        };
    };
    const auto distance = [&](const char* prompt, const char* keywords, OdEdOptions options) {
        return [&io, &box, prompt, keywords, options] {
            // A distance reaches the box through the tracker alone; the returned value isn't used.
            io.getDist(prompt, {.options = options, .keywords = keywords, .tracker = &box});
        };
    };

    while (box.state != kDone) {
        switch (box.state) {
        case kFirstCorner:
            // Not tracked, as a single point gives no box to show.
            ask(kOtherCorner, {kCentre}, point("Specify first corner or [Center]:", "Center", false));
            break;
        case kOtherCorner:
            ask(kHeight, {kCubeEdge, kLength}, point("Specify other corner or [Cube/Length]:", "Cube Length", true));
            break;
        case kCubeEdge:
        case kCentredCube:
            // One length settles all three sizes of a cube, so no width or height follows.
            ask(kDone, {}, point("Specify length:", "", true));
            break;
        case kLength:
            ask(kWidth, {}, point("Specify length:", "", true));
            break;
        case kCentredLength:
            ask(kCentredWidth, {}, point("Specify length:", "", true));
            break;
        case kWidth:
            ask(kHeight, {}, distance("Specify width:", "", kFromLastPoint));
            break;
        case kCentredWidth:
            ask(kCentredHeight, {}, distance("Specify width:", "", kFromLastPoint));
            break;
        case kHeight:
            ask(kDone, {kTwoPointHeight}, distance("Specify height or [2Point]:", "2Point", kFromLastPoint));
            break;
        case kTwoPointHeight:
            ask(kDone, {}, distance("Specify first point:", "", 0));
            break;
        case kCentre:
            ask(kCorner, {}, point("Specify center:", "", false));
            break;
        case kCorner:
            ask(kCentredHeight, {kCentredCube, kCentredLength},
                point("Specify corner or [Cube/Length]:", "Cube Length", true));
            break;
        case kCentredHeight:
            ask(kDone, {}, distance("Specify height or [2Point]:", "", kFromLastPoint));
            break;
        case kDone:
            break;
        }
    }
    // A cancel leaves run() as an exception before this line, and no box is added.
    command.Append(box.solid());
}
