/*
 * Traces contour lines through the terrain behind each mesh and draws them as fitted 3D polylines
 * with elevation labels. The command checks the settings, then hands every mesh that has terrain
 * data to one shared IsolineDrawer, whose construction empties the two target layers. For each
 * terrain the drawer picks the levels, traces the lines, asks the user if there are many, and only
 * then draws. Labels are placed by distance along the fitted curve, which CurveByDistance looks
 * up.
 */
#include "terrain/commands/CTsCommandMNTCalcIso.h"

#include "app/CTessarIVApp.h"
#include "app/layers/LayerHelpers.h"
#include "app/text/FormatText.h"
#include "commands/framework/CTsCommandCommon.h"
#include "drawing/entities/meshes/OdDbSubDMesh.h"
#include "drawing/entities/polylines/OdDb3dPolyline.h"
#include "drawing/entities/text/OdDbMText.h"
#include "drawing/geometry/curves/OdGeCurve3d.h"
#include "terrain/CTessarMntDatas.h"
#include "terrain/ElevationColors.h"
#include "terrain/engine/Isolines.h"
#include "toolkit/dialogs/MessageBox.h"

namespace {

/// Lines float this far above the mesh, and labels above the lines.
constexpr double kLift = 0.005;
constexpr std::size_t kLinesWithoutAsking = 100;

OdDbObjectId emptiedLayer(OdDbDatabase& database, const QString& name)
{
    const OdDbObjectId layer = GetOrCreateLayer(database, name, kTerrainLayerColor);
    EraseEntitiesOnLayer(database, symbolName(layer));
    return layer;
}

// Up to 100 lines pass without a question, and 101 ask. Past that test the list cannot be empty,
// so the average can be divided out; it is a whole number, 1000 points on 300 lines showing as 3.
bool userAccepts(const std::vector<IsolineRecord>& lines)
{
    if (lines.size() <= kLinesWithoutAsking)
        return true;
    std::size_t total = 0;
    std::size_t most = 0;
    for (const IsolineRecord& line : lines) {
        total += line.points.size();
        most = std::max(most, line.points.size());
    }
    return AskMessageBox(
               FormatText("Nombre d'Isolignes: %d\n Nombre de points en moyenne: %d\nNombre Maximum de points sur une "
                          "isoligne : %d\nNombre total de points: %d\n\n On continue?",
                          int(lines.size()), int(total / lines.size()), int(most), int(total))) == QMessageBox::Yes;
}

/// Finds points by their distance along a curve of many pieces without measuring it again from its start each time.
class CurveByDistance {
public:
    explicit CurveByDistance(const OdGeCurve3d& curve) : m_curve(curve)
    {
        double length = 0;
        // Each entry is the length from the start of the curve to the end of that piece: pieces of
        // 2, 3 and 4 give 2, 5 and 9. The entries never decrease, which the binary search in
        // pointAt relies on.
        for (const OdGeCurve3d::Piece& piece : curve.pieces())
            m_ends.push_back(length += OdGeCurve3d(piece).length());
    }

    /// None beyond either end.
    std::optional<OdGePoint3d> pointAt(double distance) const
    {
        if (m_ends.empty())
            return std::nullopt;
        // Beyond the end, the last piece says whether the distance is within the tolerance.
        const auto index =
            std::min(std::size_t(std::ranges::lower_bound(m_ends, distance) - m_ends.begin()), m_ends.size() - 1);
        // With ends at 2, 5 and 9, a distance of 6 falls in the third piece, 6 - 5 = 1 from its
        // start. A distance of exactly 5 still belongs to the second piece.
        const OdGeCurve3d piece(m_curve.pieces()[index]);
        const auto param = piece.paramAtDist(distance - (index > 0 ? m_ends[index - 1] : 0));
        return param ? std::optional(piece.evalPoint(*param)) : std::nullopt;
    }

private:
    // A reference, not a copy: the curve must outlive this object, which is why drawLabels holds
    // it in a local variable.
    const OdGeCurve3d& m_curve;
    std::vector<double> m_ends;
};

class IsolineDrawer {
public:
    explicit IsolineDrawer(CTsCommandCommon& command)
        : m_command(command),
          m_lineLayer(emptiedLayer(command.database(), m_settings.layerIsoLine)),
          m_textLayer(emptiedLayer(command.database(), m_settings.layerIsoText))
    {}

    /// False when the user found the lines too many.
    bool draw(const CTessarMntDatas& terrain);

private:
    void drawLine(const IsolineRecord& line, const OdCmColor& color);
    void drawLabels(const OdDb3dPolyline& polyline, double length, double level);

    CTsCommandCommon& m_command;
    // Must stay declared before the two layers. Members are initialised in the order of their
    // declaration, and the layers take their names from these settings.
    const AppSettings& m_settings = theApp().settings();
    OdDbObjectId m_lineLayer;
    OdDbObjectId m_textLayer;
};

bool IsolineDrawer::draw(const CTessarMntDatas& terrain)
{
    const OdGeExtents3d bounds = terrain.triangulation().engine.points.ComputeBounds();
    const double gap = m_settings.isoGap;
    // The range reaches one gap below the lowest point and 1 above the highest: heights from 100
    // to 110 with a gap of 2 give 98 to 111.
    const std::vector<double> levels = IsolineLevels(bounds.min.z - gap, bounds.max.z + 1, gap);
    m_command.StartProgress("Calcul Isolignes ...", 0, int(levels.size()));
    const std::vector<IsolineRecord> lines =
        TraceIsolines(terrain.triangulation(), levels, [&](int level) { m_command.SetProgress(level); });
    if (!userAccepts(lines))
        return false;

    const int count = int(lines.size());
    m_command.StartProgress("Lecture Isolignes ...", 0, count);
    if (count < 2)
        return true;
    // The palette is built once for all lines, and only if they are to be coloured; otherwise they
    // get a default-constructed colour.
    const auto colors = m_settings.isColoredIsoline ? std::optional<ElevationColors>(terrain) : std::nullopt;
    m_command.StartProgress("Création Isolignes ...", 0, count);
    for (int i = 0; i < count; ++i) {
        m_command.SetProgress(i);
        // A single point makes no line. The test also guarantees drawLine the first point that it
        // reads unconditionally.
        if (lines[i].points.size() >= 2)
            drawLine(lines[i], colors ? OdCmColor::fromIndex(colors->GetElevationColor(lines[i].level).colorIndex())
                                      : OdCmEntityColor());
    }
    return true;
}

void IsolineDrawer::drawLine(const IsolineRecord& line, const OdCmColor& color)
{
    const auto polyline = m_command.NewEntity<OdDb3dPolyline>();
    polyline->setLayer(m_lineLayer);
    polyline->setColor(color);
    double length = 0;
    // Measured in plan between the traced points, starting with a distance of 0 from the first
    // point to itself. The fitted curve may be a little longer or shorter; this length only spaces
    // the labels.
    for (OdGePoint2d previous = line.points.front(); const OdGePoint2d& point : line.points)
        length += std::exchange(previous, point).distanceTo(point);
    // A ring that comes back to its first point is a closed polyline: fitted as an open one, its start would become
    // the tip of a teardrop.
    const bool isRing = line.points.size() > 3 && line.points.front() == line.points.back();
    polyline->setClosed(isRing);
    // A ring leaves out its last point, because the closed polyline returns to the first by
    // itself: A, B, C, A gives three vertices. A line at level 100 is drawn at 100.005, or at
    // 0.005 when the terrain is shown flat.
    for (std::size_t i = 0; i < line.points.size() - (isRing ? 1 : 0); ++i)
        polyline->appendVertex(line.points[i].atHeight((m_settings.isMntFlat ? 0 : line.level) + kLift));
    // Fitted before the labels are placed, so that they follow the smoothed curve and not the
    // straight pieces.
    polyline->splineFit(m_command.database());
    m_command.OpenModelSpaceForWrite()->appendOdDbEntity(polyline);
    if (m_settings.isTextIso)
        drawLabels(*polyline, length, line.level);
}

void IsolineDrawer::drawLabels(const OdDb3dPolyline& polyline, double length, double level)
{
    const OdGeCurve3d geometry = polyline.geometry();
    const CurveByDistance curve(geometry);
    // Capped at half the length so that a short line still gets a label: with a length of 10 and a
    // setting of 50 the spacing is 5, and one label lands at 2.5. With a length of 100 and a
    // setting of 30, labels land at 15 and 45, as 75 is past the limit of 70.
    const double spacing = std::min<double>(m_settings.distTextIso, length / 2);
    // The level is cut to four decimals, then rounded to the chosen precision of at most three:
    // 12.34567 becomes 12.3456 and shows as 12.35 with two decimals.
    const QString text =
        QString::number(std::trunc(level * 1e4) / 1e4, 'f', std::clamp<int>(m_settings.precisionTextIso, 0, 3));

    for (double distance = spacing / 2; distance < length - spacing; distance += spacing) {
        const auto at = curve.pointAt(distance);
        const auto behind = curve.pointAt(distance - spacing / 10);
        const auto ahead = curve.pointAt(distance + spacing / 10);
        // Later labels would lie farther along still, so a missing position ends the line's
        // labels, while a missing neighbour only skips this one.
        if (!at)
            return;
        if (!behind || !ahead)
            continue;
        // The direction comes from two points a tenth of the spacing to either side, which evens
        // out small bends. It points from the one ahead to the one behind, so the text runs
        // against the line's own direction.
        const OdGeVector3d along = (*behind - *ahead).normal();

        const auto label = m_command.NewEntity<OdDbMText>();
        label->setLayer(m_textLayer);
        label->setColor(polyline.color());
        label->setAttachment(OdDb::kMiddleCenter);
        label->setLocation(*at + OdGeVector3d::kZAxis * kLift);
        label->setDirection(along);
        label->setTextHeight(m_settings.heightTextIso);
        label->setContents(text);
        // The box depends on the contents, height and direction, so it is measured after they are
        // set, and the label is then shifted from its provisional place. For text along +x whose
        // measured corners differ by 4 in x and 1 in y, the shift is 2 along +x and 2 along -y.
        const auto corners = label->getBoundingPoints();
        label->setLocation(label->location() + along * ((corners[1].x - corners[0].x) / 2) +
                           along.rotatedBy(-kHalfPi, OdGeVector3d::kZAxis) * ((corners[0].y - corners[2].y) * 2));
        m_command.OpenModelSpaceForWrite()->appendOdDbEntity(label);
    }
}

// Runs before any layer is emptied, so a bad setting costs no existing drawing. Written as a
// negated comparison, each test also refuses a value that is not a number.
void checkSettings(const AppSettings& settings)
{
    if (!(settings.isoGap > 0))
        throw OdError(eInvalidInput, "L'espace entre les isolignes doit être positif");
    // A text distance of zero would give a spacing of zero, and the loop in drawLabels would never
    // advance. Without labels neither value is used, so neither is checked.
    if (settings.isTextIso && !(settings.distTextIso > 0 && settings.heightTextIso > 0))
        throw OdError(eInvalidInput, "La distance entre les textes et leur hauteur doivent être positives");
}

} // namespace

void CTsCommandMNTCalcIso::work(CTsCommandCommon& command, const Meshes& meshes)
{
    checkSettings(theApp().settings());
    // The layers are emptied once, and only if there is a terrain.
    std::optional<IsolineDrawer> drawer;
    for (const auto& mesh : meshes) {
        const auto terrain = CTessarMntDatas::of(*mesh);
        // The first terrain builds the drawer and later ones reuse it; a new one for each mesh
        // would erase the lines just drawn for the mesh before. A refusal ends the command for the
        // remaining meshes too.
        if (terrain && !(drawer ? *drawer : drawer.emplace(command)).draw(*terrain))
            return;
    }
}
