#include "app/layers/LayerHelpers.h"

#include "app/CTessarIVApp.h"
#include "drawing/database/OdDbDatabase.h"
#include "drawing/database/tables/OdDbBlockTableRecord.h"
#include "drawing/database/tables/OdDbLayerTableRecord.h"
#include "drawing/database/tables/OdDbSymbolTable.h"
#include "drawing/entities/curves/OdDbCircle.h"
#include "drawing/entities/polylines/OdDbPolyline.h"
#include "ui/CMainFrame.h"

namespace {

void freezeLayers(OdDbDatabase& database, bool freeze, const std::function<bool(const QString&)>& matches)
{
    for (const OdDbObjectId id : openTable(database, OdDb::kLayerTable)->recordIds()) {
        if (!matches(symbolName(id)))
            continue;
        const auto layer = id.safeOpenForWrite<OdDbLayerTableRecord>();
        layer->edit().isFrozen = freeze;
        layer->setIsHidden(false);
        layer->edit().isOff = false;
    }
}

} // namespace

QString cleanedLayerName(QString name)
{
    return name.removeIf([](QChar character) { return QStringView(u"<>/\\\":;?*|,=`").contains(character); });
}

OdDbObjectId GetOrCreateLayer(OdDbDatabase& database, const QString& name, int colorIndex, bool notify)
{
    const QString cleanedName = cleanedLayerName(name);
    if (const OdDbObjectId existing = database.findSymbol(OdDb::kLayerTable, cleanedName))
        return existing;

    const auto layer = OdDbLayerTableRecord::createObject();
    layer->setName(cleanedName);
    layer->setColorIndex(colorIndex == 0 ? 1 : colorIndex);
    const OdDbObjectId id = openTableForWrite(database, OdDb::kLayerTable)->add(layer);
    if (notify && theApp().mainFrame())
        theApp().mainFrame()->NotifyLayerCreated(cleanedName);
    return id;
}

void SetLayerFrozen(OdDbDatabase& database, const QString& name, bool freeze)
{
    freezeLayers(database, freeze, [&](const QString& layer) { return layer.compare(name, Qt::CaseInsensitive) == 0; });
}

void SetLayersFrozenContaining(OdDbDatabase& database, const QString& text, bool freeze)
{
    freezeLayers(database, freeze, [&](const QString& layer) { return layer.contains(text, Qt::CaseInsensitive); });
}

void EraseEntitiesOnLayer(OdDbDatabase& database, const QString& name)
{
    for (const auto& entity : database.getModelSpaceId().safeOpen<OdDbBlockTableRecord>()->entities()) {
        if (entity->layer() == name)
            entity->objectId().erase();
    }
}

OdSmartPtr<OdDbPolyline> CreatePolyline2dOnLayer(const OdDbCircle& circle, int vertexCount, OdDbDatabase& database)
{
    constexpr int kLightGrey = 254;
    if (vertexCount <= 0)
        throw OdError(eInvalidIndex);

    const auto polyline = OdDbPolyline::createObject();
    polyline->setDatabaseDefaults(database);
    polyline->setLayer("SUNPLOT_2D");
    polyline->setColorIndex(kLightGrey);
    for (int i = 0; i <= vertexCount; ++i) {
        const double angle = i % vertexCount * kTwoPi / vertexCount;
        polyline->addVertexAt(i, circle.center().convert2d() + OdGeVector2d::fromAngle(angle) * circle.radius());
    }
    return polyline;
}
