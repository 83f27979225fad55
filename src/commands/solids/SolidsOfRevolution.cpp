#include "commands/solids/SolidsOfRevolution.h"

#include "commands/framework/CTsCommandCommon.h"
#include "drawing/editor/trackers/OdEdInputTracker.h"
#include "drawing/entities/solids/OdDb3dSolid.h"

namespace {

constexpr auto kHeightPrompt = "Specifiez la Hauteur:";
/// The height of the disc that shows the radius being given.
constexpr double kDiscHeight = 0.1;

enum class Top { kSameRadius, kPoint, kOwnRadius };

constexpr OdEdOptions kSizeOptions = kFromLastPoint | kNotZero | kNotNegative;

/// Asks until the answer makes a solid, as the circle does: a size of nothing or below it is refused with a word, and
/// so is one too small or too large to build, and the question comes again. The answers that follow must not be taken
/// for commands.
void askSize(CTsCommandCommon& command, const QString& prompt, OdEdOptions options, OdEdRealTracker& tracker)
{
    OdDbUserIO& io = command.io();
    const OdGePoint3d base = io.lastPoint();
    for (;;) {
        try {
            io.getDist(prompt, {.options = options, .tracker = &tracker});
            return;
        } catch (const OdError& error) {
            if (error.code() != eDegenerateGeometry)
                throw;
            command.Print(error.description());
            io.setLastPoint(base);
        }
    }
}

/// A frustum whose base lies on the centre, in the plane of the UCS.
class Frustum {
public:
    Frustum(CTsCommandCommon& command, const OdGePoint3d& centre)
        : m_solid(command.NewEntity<OdDb3dSolid>()),
          m_normal(command.GetUcsNormal()),
          m_placement(OdGeMatrix3d::coordSystem(centre, command.GetUcsXAxis(), command.GetUcsYAxis(), m_normal))
    {}

    const OdSmartPtr<OdDb3dSolid>& solid() const { return m_solid; }

    void reshape(double height, double baseRadius, double topRadius)
    {
        m_solid->createFrustum(height, baseRadius, topRadius);
        m_solid->transformBy(OdGeMatrix3d::translation(m_normal * (height / 2)) * m_placement);
    }

private:
    OdSmartPtr<OdDb3dSolid> m_solid;
    OdGeVector3d m_normal;
    OdGeMatrix3d m_placement;
};

void buildFrustum(CTsCommandCommon& command, const char* centrePrompt, const char* radiusPrompt, Top top)
{
    OdDbUserIO& io = command.io();
    Frustum frustum(command, io.getPoint(centrePrompt));
    const auto topFor = [top](double radius) { return top == Top::kSameRadius ? radius : 0; };

    frustum.reshape(kDiscHeight, 1, topFor(1));
    double radius = 0;
    OdEdRealPreview radiusPreview({frustum.solid()}, [&](double value) {
        radius = value;
        frustum.reshape(kDiscHeight, value, topFor(value));
    });
    askSize(command, radiusPrompt, kSizeOptions, radiusPreview);

    frustum.reshape(1, radius, topFor(radius));
    double height = 0;
    OdEdRealPreview heightPreview({frustum.solid()}, [&](double value) {
        height = value;
        frustum.reshape(value, radius, topFor(radius));
    });
    askSize(command, kHeightPrompt, kSizeOptions, heightPreview);

    if (top == Top::kOwnRadius) {
        frustum.reshape(height, radius, 1);
        OdEdRealPreview topPreview({frustum.solid()}, [&](double value) { frustum.reshape(height, radius, value); });
        // A top of no radius makes a cone.
        askSize(command, radiusPrompt, kFromLastPoint | kNotNegative, topPreview);
    }
    command.Append(frustum.solid());
}

} // namespace

void TsCmd::CTsCommand3DSphere::run(CTsCommandCommon& command)
{
    const OdGePoint3d centre = command.io().getPoint("Specify sphere center point:");
    const auto sphere = command.NewEntity<OdDb3dSolid>();
    const auto reshape = [&](double radius) {
        sphere->createSphere(radius);
        sphere->transformBy(OdGeMatrix3d::translation(centre.asVector()));
    };
    reshape(1);
    OdEdRealPreview preview({sphere}, reshape);
    askSize(command, "Specify sphere radius:", kSizeOptions, preview);
    command.Append(sphere);
}

void TsCmd::CTsCommand3DCylinder::run(CTsCommandCommon& command)
{
    buildFrustum(command, "Specify cylinder center point:", "Specify cylindre radius:", Top::kSameRadius);
}

void TsCmd::CTsCommand3DCone::run(CTsCommandCommon& command)
{
    buildFrustum(command, "Specify Cone center point:", "Specify sphere radius:", Top::kPoint);
}

void TsCmd::CTsCommand3DTruncatedCone::run(CTsCommandCommon& command)
{
    buildFrustum(command, "Specify Cone center point:", "Specify sphere radius:", Top::kOwnRadius);
}
