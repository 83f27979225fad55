/*
 * Loads a point file into one set that the whole program shares, then draws that set as points or
 * as elevation texts. Loading comes first: with no points in the set, the drawing commands add
 * nothing and report 0. Both of them run the same loop and differ in the entity type, the layer
 * and the function that places each entity.
 */
#include "terrain/commands/SurveyPointCommands.h"

#include "app/layers/LayerHelpers.h"
#include "app/text/FormatText.h"
#include "commands/framework/CTsCommandCommon.h"
#include "commands/pointfile/PointFileDialog.h"
#include "drawing/entities/curves/OdDbPoint.h"
#include "drawing/entities/text/OdDbMText.h"
#include "toolkit/dialogs/MessageBox.h"

namespace {

constexpr double kElevationTextHeight = 0.1;

OdDbObjectId textLayer(OdDbDatabase& database)
{
    return GetOrCreateLayer(database, "TsMNTTextXYZ", 21);
}

OdDbObjectId pointLayer(OdDbDatabase& database)
{
    return GetOrCreateLayer(database, "TsMNTPointXYZ", 254);
}

/// Adds an entity to model space for each loaded point, and returns how many.
template <class Entity, class Place>
int drawEachPoint(CTsCommandCommon& command, const QString& label, OdDbObjectId layer, Place place)
{
    const OdGePoint3dArray& points = terrainPointSet().points;
    const auto space = command.OpenModelSpaceForWrite();
    command.StartProgress(label, 0, int(points.size()));
    for (int i = 0; i < std::ssize(points); ++i) {
        command.SetProgress(i);
        const auto entity = command.NewEntity<Entity>();
        entity->setLayer(layer);
        // The colour comes from the layer, so recolouring the layer recolours what was drawn.
        entity->setColorIndex(OdCmColor::kIndexByLayer);
        place(*entity, points[i]);
        space->appendOdDbEntity(entity);
    }
    return int(points.size());
}

} // namespace

TerrainPointSet& terrainPointSet()
{
    // Built at the first call and kept until the program ends, so each command that calls this
    // gets the same set.
    static TerrainPointSet loaded;
    return loaded;
}

void CTsCommandMNTLoad::run(CTsCommandCommon& command)
{
    const std::optional<PointFile> file = askForPointFile();
    // A cancelled choice leaves the former survey as it was.
    if (!file)
        return;
    textLayer(command.database());
    pointLayer(command.database());

    TerrainPointSet& survey = terrainPointSet();
    // If reading throws, nothing is assigned, and the former points stay together with their
    // corner.
    survey.points = readPoints(command, *file);
    OdGeExtents3d extents;
    for (const OdGePoint3d& point : survey.points)
        extents.addPoint(point);
    survey.minCorner = extents.min;
    command.ShowWarning(
        FormatText(" %d Points Chargés\nVous pouvez réaliser la triangulation", int(survey.points.size())));
}

void CTsCommandMNTPoints::run(CTsCommandCommon& command)
{
    const int count = drawEachPoint<OdDbPoint>(command, "Create points", pointLayer(command.database()),
                                               [](OdDbPoint& point, const OdGePoint3d& at) { point.setPosition(at); });
    ShowMessageBox(FormatText(" %d Points créés", count));
}

void CTsCommandMNTTexts::run(CTsCommandCommon& command)
{
    const auto writeElevation = [](OdDbMText& text, const OdGePoint3d& at) {
        text.setAttachment(OdDb::kMiddleCenter);
        text.setLocation(at);
        text.setTextHeight(kElevationTextHeight);
        // Two decimals even for round heights: 12.5 is written as 12.50.
        text.setContents(FormatText("%.2f", at.z));
    };
    const int count = drawEachPoint<OdDbMText>(command, "Create Texts", textLayer(command.database()), writeElevation);
    ShowMessageBox(FormatText(" %d textes créés", count));
}
