/*
 * Times the properties pane on a large selection and on a polyline of many vertices, then the
 * layer pane on a long list and the deletion of those layers. The panes are laid out and painted
 * without appearing on the screen.
 */
#include "Bench.h"
#include "ReferenceDrawing.h"
#include "app/CTessarIVApp.h"
#include "drawing/database/tables/OdDbBlockTableRecord.h"
#include "drawing/entities/curves/OdDbLine.h"
#include "drawing/entities/polylines/OdDbPolyline.h"
#include "ui/layers/CLayerView.h"
#include "ui/layers/LayerEdits.h"
#include "ui/properties/CTsProprieteView.h"

namespace {

constexpr double kTarget = 0.5;

void showUnseen(QWidget& pane)
{
    // Must be set before `show`, which then lays the pane out without opening a visible window.
    pane.setAttribute(Qt::WA_DontShowOnScreen);
    pane.resize(400, 900);
    pane.show();
}

double secondsToShow(const OdDbSelectionSet& selection)
{
    CTsProprieteView pane;
    showUnseen(pane);
    // Grabbing paints the pane into a pixmap, so layout and painting are timed along with the
    // filling.
    return secondsOf([&] { pane.ShowSelection(selection), pane.grab(); }, 3);
}

void measureProperties(OdDbDatabase& drawing)
{
    OdDbSelectionSet lines;
    for (const auto& line : drawing.getModelSpaceId().safeOpen<OdDbBlockTableRecord>()->entities<OdDbLine>()) {
        if (lines.numEntities() < 50'000)
            lines.append(line->objectId());
    }
    reportTime("properties of 50,000 lines", secondsToShow(lines), kTarget);

    const auto polyline = OdDbPolyline::createObject();
    polyline->setDatabaseDefaults(drawing);
    for (int i = 0; i < 10'000; ++i)
        polyline->appendVertex({double(i), double(i % 7)});
    drawing.getModelSpaceId().safeOpenForWrite<OdDbBlockTableRecord>()->appendOdDbEntity(polyline);
    reportTime("properties of 10,000 vertices", secondsToShow(OdDbSelectionSet({polyline->objectId()})), kTarget);
}

void measureLayers(OdDbDatabase& drawing)
{
    OdDbObjectIdArray layers;
    // 3001 is prime and does not divide 7919, so the 3,000 numbers all differ while coming out of
    // order: 0, 1917, 833 and so on. A repeated name would find an existing layer instead of
    // adding one.
    for (int i = 0; i < 3000; ++i)
        layers.push_back(drawing.findOrAddSymbol(OdDb::kLayerTable, "Calque " + QString::number(i * 7919 % 3001)));
    CLayerView pane;
    showUnseen(pane);
    reportTime("list 3,000 layers", secondsOf([&] { pane.LoadLayers(&drawing, nullptr, true), pane.grab(); }, 3),
               kTarget);
    // Timed once, since the first run uses up the layers.
    reportTime("delete 3,000 layers", secondsOf([&] { deleteLayers(drawing, layers); }), kTarget);
}

} // namespace

BENCHMARK(panes)
{
    const CTessarIVApp application;
    const OdDbDatabasePtr drawing = referenceDrawing();
    measureProperties(*drawing);
    measureLayers(*drawing);
}
