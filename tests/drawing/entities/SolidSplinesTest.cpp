// Solids with faces on free-form surfaces: a blend drawn from the spline that stands for it, and a save in an older
// version that keeps as much of it drawn.
#include "drawing/database/NewDrawing.h"
#include "drawing/database/tables/OdDbBlockTableRecord.h"
#include "drawing/entities/solids/OdDb3dSolid.h"
#include "drawing/formats/DrawingFile.h"
#include "drawing/modeler/SolidShape.h"
#include "drawing/modeler/payload/BrepPayload.h"
#include "support/TestFiles.h"

#include <gmock/gmock.h>

namespace {

// A bar of 30 along X, 20 wide and 15 high, whose upper back edge is rounded off by a blend of radius 6.
constexpr double kLength = 30, kWidth = 20, kHeight = 15, kRadius = 6;
const OdGePoint3d kAxis{0, kWidth - kRadius, kHeight - kRadius};
/// How far the cubic that stands for the quarter circle strays from it, and a little more.
constexpr double kFitTolerance = 2.8e-4 * kRadius;
const OdCmEntityColor kBlendColor = OdCmEntityColor::fromIndex(3);

/// The control points of the cubic that keeps closest to the quarter circle of the blend, at that X.
OdGePoint3dArray quarterCircleFrame(double x)
{
    constexpr double kReach = 0.5519150244935105707435627;
    const OdGeVector3d y = OdGeVector3d::kYAxis * kRadius, z = OdGeVector3d::kZAxis * kRadius;
    const OdGePoint3d centre = kAxis + OdGeVector3d::kXAxis * x;
    return {centre + y, centre + y + z * kReach, centre + y * kReach + z, centre + z};
}

/// The quarter of the cylinder of the blend, as that cubic across it and straight along X.
SplineSurface blendSpline()
{
    SplineSurface spline{.degrees = {3, 1}, .knots = {{{0, 0, 0, 0, 1, 1, 1, 1}, {0, 0, 1, 1}}}};
    for (const double x : {0., kLength}) {
        const OdGePoint3dArray frame = quarterCircleFrame(x);
        spline.controlPoints.insert(spline.controlPoints.end(), frame.begin(), frame.end());
    }
    return spline;
}

/// Its cross-section runs counter-clockwise about X, and each piece of it is swept along X into a side.
Brep roundedBar()
{
    const double yz[][2] = {
        {0, 0}, {kWidth, 0}, {kWidth, kHeight - kRadius}, {kWidth - kRadius, kHeight}, {0, kHeight}};
    constexpr int kBlend = 2, kCount = 5;
    Brep brep;
    for (const double x : {0., kLength}) {
        for (const auto& [y, z] : yz)
            brep.vertices.push_back({x, y, z});
    }
    // The cross-section at each end, where the blend meets the end as a curve that its spline stands for, then the
    // edges along X.
    for (const int end : {0, 1}) {
        for (int i = 0; i < kCount; ++i) {
            Brep::Edge edge{end * kCount + i, end * kCount + (i + 1) % kCount};
            if (i == kBlend) {
                edge.spline = std::make_shared<const OdGeNurbCurve3d>(OdGeNurbCurve3d{
                    .knots = {0, 0, 0, 0, 1, 1, 1, 1}, .controlPoints = quarterCircleFrame(end * kLength)});
                edge.freeFormPoints = {brep.vertices[edge.start], brep.vertices[edge.end]};
                edge.isApproximate = true;
            }
            brep.edges.push_back(edge);
        }
    }
    for (int i = 0; i < kCount; ++i)
        brep.edges.push_back({i, kCount + i});
    const auto plane = [](const OdGePoint3d& origin, const OdGeVector3d& normal) {
        return BrepSurface{.origin = origin, .axis = normal, .reference = normal.perpVector()};
    };
    Brep::Shell shell;
    Brep::Loop start, end;
    for (int i = kCount - 1; i >= 0; --i)
        start.push_back({i, true});
    for (int i = 0; i < kCount; ++i)
        end.push_back({kCount + i});
    shell.push_back({.surface = plane({0, 0, 0}, -OdGeVector3d::kXAxis), .loops = {start}});
    shell.push_back({.surface = plane({kLength, 0, 0}, OdGeVector3d::kXAxis), .loops = {end}});
    for (int i = 0; i < kCount; ++i) {
        const int next = (i + 1) % kCount;
        const Brep::Loop side{{i}, {2 * kCount + next}, {kCount + i, true}, {2 * kCount + i, true}};
        const OdGeVector3d along = brep.vertices[next] - brep.vertices[i];
        BrepSurface surface = plane(brep.vertices[i], along.crossProduct(OdGeVector3d::kXAxis).normal());
        if (i == kBlend) {
            surface = {.kind = BrepSurface::kSpline,
                       .spline = std::make_shared<const SplineSurface>(blendSpline()),
                       .isApproximate = true,
                       .fitTolerance = kFitTolerance};
        }
        shell.push_back({.surface = surface, .loops = {side}});
        if (i == kBlend)
            shell.back().color = kBlendColor;
    }
    brep.lumps = {{shell}};
    return brep;
}

/// A tube of radius 5 and height 12 along Z, whose side sweeps a circle, closed round it. The circle of its spline is
/// exact.
Brep sweptTube()
{
    constexpr double kTubeRadius = 5, kTubeHeight = 12, kCorner = 0.70710678118654752440;
    SplineSurface spline{.degrees = {2, 1},
                         .knots = {{{0, 0, 0, 0.25, 0.25, 0.5, 0.5, 0.75, 0.75, 1, 1, 1}, {0, 0, 1, 1}}},
                         .isClosed = {true, false}};
    const double square[][2] = {{1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}, {1, 0}};
    for (const double z : {0., kTubeHeight}) {
        for (int i = 0; i < 9; ++i) {
            spline.controlPoints.push_back({square[i][0] * kTubeRadius, square[i][1] * kTubeRadius, z});
            spline.weights.push_back(i % 2 ? kCorner : 1);
        }
    }
    Brep brep{.vertices = {{kTubeRadius, 0, 0}, {kTubeRadius, 0, kTubeHeight}}};
    for (const double z : {0., kTubeHeight})
        brep.edges.push_back(
            {int(brep.edges.size()), int(brep.edges.size()), OdGeEllipArc3d{{0, 0, z}, {5, 0, 0}, {0, 5, 0}}});
    const auto ring = [](int edge, bool isReversed) { return Brep::Loop{{edge, isReversed}}; };
    const auto plane = [](double z, double side) {
        return BrepSurface{.origin = {0, 0, z}, .axis = OdGeVector3d::kZAxis * side};
    };
    Brep::Shell shell{{.surface = {.kind = BrepSurface::kSpline,
                                   .spline = std::make_shared<const SplineSurface>(spline),
                                   .isApproximate = true,
                                   .fitTolerance = 1e-9},
                       .loops = {ring(0, false), ring(1, true)},
                       .color = kBlendColor},
                      {.surface = plane(0, -1), .loops = {ring(0, true)}},
                      {.surface = plane(kTubeHeight, 1), .loops = {ring(1, false)}}};
    brep.lumps = {{shell}};
    return brep;
}

/// The shape as a modeller of the newest version writes it, in binary, with its free-form surface defined as `name`
/// with the spline that only stands for it, after which it has data of its own. In summary the spline is left out.
QByteArray newestPayload(const Brep& brep, const QByteArray& name, const QByteArray& approximation,
                         const QByteArray& ownData)
{
    const QByteArray text = writePayload(payloadOf(brep, PayloadVersion::kR2018), PayloadEncoding::kText);
    const QByteArray exact = "{ exactsur full ";
    const qsizetype start = text.indexOf(exact), end = text.indexOf(" }", start);
    EXPECT_GT(start, 0);
    const QByteArray spline = approximation == "full" ? text.mid(start + exact.size(), end - start - exact.size()) : "";
    QByteArray defined =
        text.left(start) + "{ " + name + ' ' + approximation + ' ' + spline + ' ' + ownData + text.mid(end);
    // Where the blend meets the ends, two surfaces meet.
    defined.replace("{ exactcur ", "{ int_int_cur ");
    return writePayload(readPayload(defined), PayloadEncoding::kBinary);
}

/// The bar, whose blend is a rolling ball between the top and the back: after the spline come the two faces that the
/// ball rolls on and its radius.
QByteArray roundedBarPayload(const QByteArray& approximation = "full")
{
    const QByteArray supports = QString("plane 0 0 %1 0 0 1 1 0 0 forward_v I I I I plane 0 %2 0 0 1 0 0 0 1 "
                                        "forward_v I I I I %3")
                                    .arg(kHeight)
                                    .arg(kWidth)
                                    .arg(kRadius)
                                    .toLatin1();
    return newestPayload(roundedBar(), "rbblnsur", approximation, supports);
}

OdDbDatabasePtr drawingWith(const QByteArray& payload)
{
    const OdDbDatabasePtr database = createDrawing();
    const auto solid = OdDb3dSolid::createObject();
    solid->setLoadedPayload(payload);
    database->getModelSpaceId().safeOpen<OdDbBlockTableRecord>()->appendOdDbEntity(solid);
    return database;
}

OdSmartPtr<const OdDb3dSolid> solidIn(const OdDbDatabase& drawing)
{
    return drawing.getModelSpaceId().safeOpen<OdDbBlockTableRecord>()->entities<OdDb3dSolid>().at(0);
}

} // namespace

TEST(SolidSplines, AFaceOnABlendOrASweepIsDrawnFromItsSplineWithinItsTolerance)
{
    const struct {
        const char* name;
        QByteArray payload;
        int faces;
        /// The cylinder that the face lies on, and the turn that it makes round it.
        OdGePoint3d axisPoint;
        OdGeVector3d axis;
        double radius, length, sweep, tolerance;
    } cases[] = {
        {"a blend that rounds off an edge", roundedBarPayload(), 7, kAxis, OdGeVector3d::kXAxis, kRadius, kLength,
         kHalfPi, kFitTolerance},
        {"a sweep closed round a tube",
         newestPayload(sweptTube(), "sweepsur", "full", "null_curve 5"),
         3,
         {},
         OdGeVector3d::kZAxis,
         5,
         12,
         kTwoPi,
         1e-9},
    };
    for (const auto& [name, payload, faces, axisPoint, axis, radius, length, sweep, tolerance] : cases) {
        SCOPED_TRACE(name);
        const SolidShape shape(payload);
        ASSERT_TRUE(shape.brep());
        const BrepMesh& mesh = shape.mesh();
        EXPECT_EQ(mesh.drawnFaces, faces);
        EXPECT_THAT(mesh.wires, testing::IsEmpty());

        // Each corner of its triangles lies on the cylinder, and they cover the face, facing out.
        const auto outwards = [&](const OdGePoint3d& point) {
            const OdGeVector3d offset = point - axisPoint;
            return offset - axis * offset.dotProduct(axis);
        };
        double area = 0;
        int triangles = 0;
        for (size_t i = 0; i < mesh.colors.size(); ++i) {
            if (mesh.colors[i] != kBlendColor)
                continue;
            const std::int32_t* corners = &mesh.faces[4 * i + 1];
            for (const std::int32_t corner : {corners[0], corners[1], corners[2]}) {
                const OdGePoint3d& point = mesh.vertices[corner];
                EXPECT_LE(std::abs(outwards(point).length() - radius), tolerance);
                EXPECT_GT(mesh.normals[corner].dotProduct(outwards(point).normal()), 0.99);
            }
            if (corners[1] == corners[2])
                continue; // a guide line, for wireframe
            const OdGePoint3d &a = mesh.vertices[corners[0]], &b = mesh.vertices[corners[1]],
                              &c = mesh.vertices[corners[2]];
            const OdGeVector3d normal = (b - a).crossProduct(c - a);
            area += normal.length() / 2;
            EXPECT_GT(normal.dotProduct(outwards(a) + outwards(b) + outwards(c)), 0);
            ++triangles;
        }
        EXPECT_GT(triangles, 8);
        EXPECT_NEAR(area, sweep * radius * length, 0.005 * sweep * radius * length);
    }
}

TEST(SolidSplines, ASaveInAVersionThatPredatesTheDataWritesItInOneThatTheFileHoldsAndSaysWhatIsLost)
{
    const struct {
        OdDbFileFormat format;
        int newestVersion;
    } formats[] = {
        {{OdDb::kDwg, OdDb::kR2000}, PayloadVersion::kR2000},
        {{OdDb::kDxf, OdDb::kR2000}, PayloadVersion::kR2000},
        {{OdDb::kDxf, OdDb::kR2013}, PayloadVersion::kR2013},
    };
    const struct {
        const char* name;
        QByteArray payload;
        int drawnFaces;
        bool isRewritten;
        const char* loss;
    } cases[] = {
        {"a blend that its spline stands for", roundedBarPayload(), 7, true, kSavedSimpler},
        {"a blend whose spline is left out", roundedBarPayload("summary"), 6, false, kNewerDataKept},
    };
    for (const auto& [name, payload, drawnFaces, isRewritten, loss] : cases) {
        SCOPED_TRACE(name);
        const OdDbDatabasePtr drawing = drawingWith(payload);
        const auto solid = solidIn(*drawing);
        ASSERT_EQ(solid->drawnFaces(), std::pair(7, drawnFaces));
        const OdGeExtents3d extents = solid->getGeomExtents();
        ASSERT_LE(extents.max.distanceTo({kLength, kWidth, kHeight}), kFitTolerance);
        for (const auto& [format, newestVersion] : formats) {
            SCOPED_TRACE(QString("%1 %2").arg(format.type).arg(OdDb::versionTag(format.version)).toStdString());
            const DrawingWriteResult written = writeDrawing(*drawing, {format});
            EXPECT_THAT(written.losses, testing::Contains(QString(loss) + " : 1 3DSOLID"));
            const OdDbDatabasePtr back = readDrawing(written.bytes).database;
            const auto found = solidIn(*back);
            EXPECT_EQ(found->drawnFaces(), solid->drawnFaces());
            EXPECT_LE(found->getGeomExtents().min.distanceTo(extents.min), 1e-9);
            EXPECT_LE(found->getGeomExtents().max.distanceTo(extents.max), 1e-9);
            EXPECT_EQ(readPayload(found->payloadFor(format)).version,
                      isRewritten ? newestVersion : PayloadVersion::kR2018);
        }
    }
}
