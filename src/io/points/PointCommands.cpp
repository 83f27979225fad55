/*
 * Makes point entities from a file of coordinates, and turns selected points, polylines, faces and
 * arcs into text. An export command hands runExportRoad() its prompt, its message for an empty
 * selection and a function that builds the whole text from the selection; the selecting, saving
 * and reporting happen there. VertexWriter holds the numbering and the last point written while
 * writeSegments() feeds it the pieces of a polyline. The import works on its own: it reads the
 * points, appends them to the current space and zooms to them.
 */
#include "io/points/PointCommands.h"

#include "app/layers/LayerHelpers.h"
#include "app/text/FormatText.h"
#include "commands/framework/CTsCommandCommon.h"
#include "commands/pointfile/PointFileDialog.h"
#include "drawing/entities/curves/OdDbArc.h"
#include "drawing/entities/curves/OdDbLine.h"
#include "drawing/entities/curves/OdDbPoint.h"
#include "drawing/entities/meshes/OdDbFace.h"
#include "drawing/entities/polylines/OdDbPolyline.h"
#include "io/points/ExportRoad.h"
#include "view/ActiveView.h"

#include <cmath>

namespace {

constexpr const char* kPointPrompt = "Select Points to  export (Attend un point ou "
                                     "Window/Last/Crossing/BOX/ALL/Fence/WPolygon/CPolygon/Group/Add/Remove/"
                                     "Multiple/Previous/Undo/Auto/Single):";
constexpr const char* kPolylinePrompt = "Select Polyline to  export (Attend un point ou "
                                        "Window/Last/Crossing/BOX/ALL/Fence/WPolygon/CPolygon/Group/Add/Remove/"
                                        "Multiple/Previous/Undo/Auto/Single):";
constexpr const char* kNoPolylines = "\n No Polylines found";
constexpr double kDegreesPerRadian = 57.2957795;
/// Samples taken along an arc segment of a polyline, its two ends included.
constexpr int kArcSamples = 20;

/// "(x,y,z)" and a line end.
QByteArray inBrackets(const OdGePoint3d& point)
{
    return exportLine("(%f,%f,%f)\n", point.x, point.y, point.z);
}

/// Numbered from 0, skipping a point that repeats the one before.
class VertexWriter {
public:
    explicit VertexWriter(QByteArray& text) : m_text(text) {}

    // Comes before next() for each polyline: it restarts the numbering and sets the point that
    // next() compares with, which otherwise would still be the last one of the polyline before.
    void start(const OdGePoint3d& point)
    {
        m_index = 0;
        write(point);
    }

    void next(const OdGePoint3d& point)
    {
        // Compared with the last written point alone, so a closed polyline still ends with a
        // repeat of its first vertex: a square gives the numbers 0 to 4.
        if (point.isEqualTo(m_last))
            return;
        ++m_index;
        write(point);
    }

private:
    void write(const OdGePoint3d& point)
    {
        m_text += exportLine("%d;%f;%f;%f\n", m_index, point.x, point.y, point.z);
        m_last = point;
    }

    QByteArray& m_text;
    int m_index = 0;
    OdGePoint3d m_last;
};

// Works on the exploded pieces, because the vertices alone would lose the shape of the arcs. A
// polyline that cannot be exploded, or has no segments, adds nothing to the text.
void writeSegments(const OdDbPolyline& polyline, VertexWriter& vertices)
{
    OdDbEntityPtrArray segments;
    if (polyline.explode(segments) != eOk || segments.empty())
        return;
    // Written ahead of the loop, so that the start of the first segment counts as a repeat. In the
    // same way the start of a later segment drops out when it equals the end of the one before.
    vertices.start(polyline.getPointAt(0));
    for (const OdDbEntityPtr& segment : segments) {
        if (const auto* line = dynamic_cast<const OdDbLine*>(segment.get())) {
            vertices.next(line->startPoint());
            vertices.next(line->endPoint());
        } else if (const auto* arc = dynamic_cast<const OdDbArc*>(segment.get())) {
            // 20 samples have 19 steps between them, so sample 0 falls on the start and sample 19
            // on the end; a quarter circle is cut about every 4.74 degrees.
            const double step = (arc->getEndParam() - arc->getStartParam()) / (kArcSamples - 1);
            for (int sample = 0; sample < kArcSamples; ++sample) {
                if (const auto point = arc->getPointAtParam(arc->getStartParam() + sample * step))
                    vertices.next(*point);
            }
        }
    }
}

QByteArray polylineVertices(const OdDbSelectionSet& selection)
{
    QByteArray text;
    VertexWriter vertices(text);
    for (const auto& polyline : selection.entities<OdDbPolyline>())
        writeSegments(*polyline, vertices);
    // Corners are written straight to the text and not through the writer: the numbering starts at
    // 0 for each face and a corner that repeats its neighbour stays in.
    for (const auto& face : selection.entities<OdDbFace>()) {
        for (int corner = 0; const OdGePoint3d& point : face->corners())
            text += exportLine("%d;%f;%f;%f\n", corner++, point.x, point.y, point.z);
    }
    return text;
}

QByteArray arcReport(const OdDbArc& arc)
{
    const double angle = arc.endAngle() - arc.startAngle();
    const double radius = arc.radius();
    // An arc that cannot give an end point reports its centre there, so that the report still has
    // its line.
    const OdGePoint3d start = arc.getStartPoint().value_or(arc.center());
    const OdGePoint3d end = arc.getEndPoint().value_or(arc.center());
    const double chord = 2 * radius * std::sin(angle / 2);
    const double rise = radius * (1 - std::cos(angle / 2));
    // The angle is a plain difference and turns negative when the arc passes zero. From 350 to 10
    // degrees it is -340, for which the rise comes to 1.985 radii, that of the rest of the circle;
    // taken from the diameter it leaves 0.015 radii, the height of the 20-degree arc.
    const double sagitta = angle < 0 ? 2 * radius - rise : rise;

    QByteArray text = "------------------------------\n\n";
    text += "Point depart  " + inBrackets(start);
    text += "Point fin  " + inBrackets(end);
    text += "Point centre  " + inBrackets(arc.center());
    text += exportLine("Angle depart  = %f (%f deg)\n", arc.startAngle(), arc.startAngle() * kDegreesPerRadian);
    text += exportLine("Angle Fin  = %f (%f deg)\n", arc.endAngle(), arc.endAngle() * kDegreesPerRadian);
    text += exportLine("Angle  = %f (%f deg)\n\n", angle, angle * kDegreesPerRadian);
    text += exportLine("Rayon  = %f\n\n", radius);
    text += exportLine("Corde  = %f  - Dist = %f)\n", chord, start.distanceTo(end));
    text += exportLine("fleche  = %f (170.7107 ou 54.854)\n", sagitta);
    // The bulge is the height over half the chord: a half circle of radius 1 has chord 2 and
    // height 1, hence bulge 1.
    text += exportLine("bulge calcule   = %f \n", sagitta / (chord * 0.5));
    return text;
}

QByteArray polylineReport(const OdDbSelectionSet& selection)
{
    QByteArray text = exportLine("Traitement de chaque polyligne\n------------------------------\n\n");
    for (const auto& polyline : selection.entities<OdDbPolyline>()) {
        text += exportLine("------------------------------\n\n");
        bool repeatsFirst = false;
        for (int vertex = 0; vertex < polyline->numVerts(); ++vertex) {
            const OdGePoint3d point = polyline->getPointAt(vertex);
            text += exportLine("pts : %d (%f,%f,%f)   bulge %f;\n", vertex, point.x, point.y, point.z,
                               polyline->getBulgeAt(vertex));
            // Overwritten at each vertex, so after the loop it tells whether the last vertex lies
            // on the first. A polyline without vertices leaves it false.
            repeatsFirst = point.isEqualTo(polyline->getPointAt(0));
        }
        if (repeatsFirst)
            text += exportLine("Points identiques \n");
    }
    text += exportLine("\n\nTraitement de chaque Arc\n------------------------ \n\n");
    for (const auto& arc : selection.entities<OdDbArc>())
        text += arcReport(*arc);
    return text;
}

} // namespace

void TsCmd::CTsCommandImportPoints::run(CTsCommandCommon& command)
{
    const std::optional<PointFile> file = askForPointFile();
    if (file) {
        // Asked for by the terrain's users; the points themselves go on the current layer.
        GetOrCreateLayer(command.database(), "TsPoint", 10);
        const OdGePoint3dArray points = readPoints(command, *file);
        const auto space = command.GetCurrentSpaceId().safeOpen<OdDbBlockTableRecord>();
        // Read once before the loop, so the points share the normal of the coordinate system in
        // force at the command.
        const OdGeVector3d normal = command.GetUcsNormal();
        OdGeExtents3d box;
        for (const OdGePoint3d& position : points) {
            const auto point = command.NewEntity<OdDbPoint>();
            point->setNormal(normal);
            point->setPosition(position);
            space->appendOdDbEntity(point);
            box.addPoint(position);
        }
        command.ShowWarning(FormatText(" %d Points Chargés", int(points.size())));
        // Without points the box was never given a corner, so there is no window to zoom to.
        if (!points.empty())
            ZoomActiveViewToWindow(box.min, box.max);
    }
    // Outside the test, so the pane is refreshed after a cancelled dialog too.
    RefreshLayerPane();
}

void TsCmd::CTsCommandExportPoints::run(CTsCommandCommon& command)
{
    runExportRoad(command, {kPointPrompt, "\n No Points found", [](const OdDbSelectionSet& selection) {
                                QByteArray text;
                                for (const auto& point : selection.entities<OdDbPoint>())
                                    text += exportLine("%f;%f;%f\n", point->position().x, point->position().y,
                                                       point->position().z);
                                return text;
                            }});
}

void TsCmd::TsCommandExportPolyline::run(CTsCommandCommon& command)
{
    runExportRoad(command, {kPolylinePrompt, kNoPolylines, polylineVertices});
}

void TsCmd::TsCommandExportPolylineParam::run(CTsCommandCommon& command)
{
    runExportRoad(command, {kPolylinePrompt, kNoPolylines, polylineReport});
}
