/*
 * Turns what the project tree left in the project settings into new entities, a new view or
 * section lines. Each command opens the settings first and ends with a warning, before it asks or
 * draws anything, when the object there is of the wrong kind. A new array stores the zone's handle
 * and a new fan the array's handle, while the array also lists its fans, so that link is kept at
 * both ends. The two view commands start from the array: one goes through its fan list, the other
 * cuts with its position and normal.
 */
#include "groundworks/commands/FanCommands.h"

#include "app/CTessarIVApp.h"
#include "app/layers/LayerHelpers.h"
#include "app/text/FormatText.h"
#include "commands/framework/CTsCommandCommon.h"
#include "drawing/database/objects/OdDbDictionary.h"
#include "drawing/database/views/OdAbstractViewPE.h"
#include "drawing/editor/input/OdEdInputExceptions.h"
#include "drawing/entities/polylines/OdDb3dPolyline.h"
#include "drawing/entities/solids/OdDbModelerGeometry.h"
#include "groundworks/entities/CAureoleEntity.h"
#include "groundworks/entities/CReseauAureolesEntity.h"
#include "groundworks/model/CutLinkDatas.h"
#include "groundworks/model/ElementKinds.h"
#include "groundworks/model/GroundworksClass.h"
#include "groundworks/model/SolidBody.h"

namespace {

constexpr int kFanLayerColor = 3;
constexpr int kFanArrayLayerColor = 5;
constexpr int kCutLineLayerColor = 1;
/// How much room the fan view leaves round the fans.
constexpr double kViewMargin = 1.2;

const char* const kNoZone = "Choisissez une zone dans l'Explorateur BRENVIK (clic droit sur la zone).";
const char* const kNoFanArray =
    "Choisissez un réseau d'auréoles dans l'Explorateur BRENVIK (clic droit sur le réseau).";

/// The zone's short name, through the data under "ZONEDATA"; nothing for an entity that is no zone.
std::optional<QString> zoneNameOf(const OdDbObjectId& zone)
{
    // Goes by the data and not by the entity's class: an id that opens as no entity and an entity
    // without zone data both end as a null here.
    const auto entity = zone.open<OdDbEntity>();
    const auto datas = entity ? entity->extensionEntry(CZoneDatas::kKey).open<CZoneDatas>() : nullptr;
    return datas ? std::optional(datas->GetShortName()) : std::nullopt;
}

/// What the project tree handed over, and the zone's name; null, with the user told, without them.
OdSmartPtr<const CReseauAureolesEntity> contextFanArray(CTsCommandCommon& command, OdDbObjectId context,
                                                        QString& zoneName)
{
    const auto fans = context.open<CReseauAureolesEntity>();
    if (!fans) {
        command.ShowWarning(kNoFanArray);
        return nullptr;
    }
    // An array whose zone cannot be found still serves; the zone name is then just empty in the
    // prompts and messages.
    zoneName = zoneNameOf(idOfHandle(fans->database(), fans->getZoneHandle())).value_or(QString());
    return fans;
}

/// The short name typed, or the default on Enter.
QString askShortName(CTsCommandCommon& command, const QString& what, const QString& byDefault)
{
    // A reply of blanks counts as no reply, and blanks round a name are cut, so " A1 " gives "A1".
    const QString typed =
        command.io().getString(FormatText("Nom court %s <%s> : ", what, byDefault), {.defaultValue = byDefault});
    return typed.trimmed().isEmpty() ? byDefault : typed.trimmed();
}

/// The fan's axes, each turned by the array's view rotations (degrees), about X, then Y, then Z.
OdGeMatrix3d viewAxes(const CReseauAureolesEntity& fans, const OdGeMatrix3d& fanAxes)
{
    const OdGePoint3d origin = fanAxes.origin();
    // The rightmost matrix acts first, and the three turn about the fan's unturned axes. With
    // square axes and 90 degrees about both X and Z, Y goes to Z and stays there; in the opposite
    // order it would end at -X.
    const OdGeMatrix3d turn = OdGeMatrix3d::rotation(toRadians(fans.getRotateViewZ()), fanAxes.zAxis(), origin) *
                              OdGeMatrix3d::rotation(toRadians(fans.getRotateViewY()), fanAxes.yAxis(), origin) *
                              OdGeMatrix3d::rotation(toRadians(fans.getRotateViewX()), fanAxes.xAxis(), origin);
    return turn * fanAxes;
}

} // namespace

void FanArrayCommand::run(CTsCommandCommon& command)
{
    const auto settings = command.GetProjetDatasId().safeOpen<CProjetDatas>();
    const OdDbObjectId zone = settings->ContextObjectId;
    const std::optional<QString> zoneName = zoneNameOf(zone);
    if (!zoneName) {
        command.ShowWarning(kNoZone);
        return;
    }
    const OdGePoint3d position = command.io().getPoint("Position du réseau d'auréoles : ");
    const QString name = askShortName(command, FormatText("du réseau (zone %s)", *zoneName),
                                      CTessarIVApp::Translate("Reseau Auréoles 01"));

    const auto fans = command.NewEntity<CReseauAureolesEntity>();
    fans->setShortName(name);
    fans->setZoneHandle(zone.handle());
    // Position and normal are what FanCutViewCommand later cuts with, so the UCS current now fixes
    // that plane.
    fans->setNormal(command.GetUcsNormal());
    fans->setPosition(position);
    fans->setTextString(name);
    fans->setColor(OdCmEntityColor());
    fans->setLineWeight(OdDb::kLnWtByLayer);
    fans->setLayer(GetOrCreateLayer(command.database(), settings->LayerFanArrays, kFanArrayLayerColor));
    command.Append(fans);
}

void FanCommand::run(CTsCommandCommon& command)
{
    const auto settings = command.GetProjetDatasId().safeOpen<CProjetDatas>();
    QString zoneName;
    const auto fans = contextFanArray(command, settings->ContextObjectId, zoneName);
    if (!fans)
        return;
    const OdGePoint3d pivot = command.io().getPoint("Pivot de l'auréole : ");
    const OdGePoint3d farEnd = command.io().getPoint("Extrémité de l'auréole : ", kRubberBand);
    const QString name =
        askShortName(command, FormatText("de l'auréole (réseau %s, zone %s)", fans->getShortName(), zoneName),
                     CTessarIVApp::Translate("Auréoles 01"));

    const auto fan = command.NewEntity<CAureoleEntity>();
    fan->setShortName(name);
    fan->setFanArrayHandle(fans->handle());
    fan->setStartPoint(pivot);
    fan->setEndPoint(farEnd);
    // The target points begin at the line's own ends. The slab reaches to the far one and the
    // spacing circle is centred on it, so without this both would be drawn at a default point.
    fan->setTargetFarPoint(farEnd);
    fan->setTargetNearPoint(pivot);
    fan->setEquipWithNeighbours(true);
    fan->setLayer(GetOrCreateLayer(command.database(), settings->LayerFans, kFanLayerColor));
    // The array's list takes handles, and the fan has one only once it is in the database, so
    // appending comes first.
    const OdDbObjectId fanId = command.Append(fan);

    std::vector<OdDbHandle> handles = fans->getFanHandles();
    handles.push_back(fanId.handle());
    // The array was opened for reading, so it is raised to writing just here, to take back the
    // whole list with the new fan at its end.
    upgradeOpen(*fans)->setFanHandles(handles);
}

void FanViewCommand::run(CTsCommandCommon& command)
{
    const auto settings = command.GetProjetDatasId().safeOpen<CProjetDatas>();
    QString zoneName;
    const auto fans = contextFanArray(command, settings->ContextObjectId, zoneName);
    if (!fans)
        return;
    OdGeExtents3d extents;
    OdSmartPtr<const CAureoleEntity> first;
    for (const OdDbHandle handle : fans->getFanHandles()) {
        // A listed handle that does not open as a fan is passed over; the first that does lends
        // its axes to the view.
        if (const auto fan = openHandle<CAureoleEntity>(fans->database(), handle)) {
            first = first ? first : fan;
            extents.addPoint(fan->startPoint());
            extents.addPoint(fan->endPoint());
        }
    }
    if (!first) {
        command.ShowWarning(FormatText("Le réseau %s n'a pas d'auréole.", fans->getShortName()));
        return;
    }
    const OdGeMatrix3d axes = viewAxes(*fans, first->getFanCoordSystem());
    command.SetUcs(axes.origin(), axes.xAxis(), axes.yAxis());

    const OdAbstractViewPE view(command.database());
    OdDbCamera camera = view.camera();
    const OdGePoint3d middle = extents.center();
    // The floor of 1 keeps the camera off its target when the fans shrink to one point. A box of
    // 30 by 40 by 0 has a diagonal of 50: the camera stands 50 away and sees a height of 60.
    const double size = std::max(extents.diagonal().length(), 1.0);
    camera.lookAt(middle + axes.zAxis().normal() * size, middle, axes.yAxis());
    camera.height = size * kViewMargin;
    // Keeps the proportions of the view as it is now: 200 by 100 with a new height of 60 gives a
    // width of 120. The small floor prevents a division by zero.
    camera.width = camera.height * (view.camera().width / std::max(view.camera().height, 1e-9));
    view.setCamera(camera);
    command.Print(FormatText("\nVue du réseau %s (zone %s)", fans->getShortName(), zoneName));
}

void FanCutViewCommand::run(CTsCommandCommon& command)
{
    OdDbDatabase& database = command.database();
    const auto settings = command.GetProjetDatasId().safeOpen<CProjetDatas>();
    QString zoneName;
    const auto fans = contextFanArray(command, settings->CutViewObjectId, zoneName);
    if (!fans)
        return;
    const OdGePlane plane{fans->position(), fans->normal().normal()};
    const OdDbObjectId layer = GetOrCreateLayer(database, settings->LayerFanArrayCutLines, kCutLineLayerColor);
    int sections = 0;
    for (const OdDbObjectId solidId : settings->CutViewSolidIds) {
        const auto solid = solidId.open<OdDbModelerGeometry>();
        const auto datas =
            solid ? solid->extensionEntry(CSolideCibleInjectionDatas::kKey).open<CSolideCibleInjectionDatas>()
                  : nullptr;
        if (!datas || !datas->GetValid())
            continue;
        // One solid can be cut into several outlines; each becomes a polyline with its own link,
        // so the count printed is of outlines, not solids.
        for (const OdGePoint3dArray& outline : sectionOutlines(solidBodyOf(*solid, *datas), plane)) {
            const auto section = command.NewEntity<OdDb3dPolyline>();
            section->setLayer(layer);
            // The polyline enters the database empty and is reopened by its id, as its vertices
            // are objects that it owns there and its extension dictionary needs a database too.
            const OdDbObjectId sectionId = command.Append(section);
            const auto writable = sectionId.safeOpenForWrite<OdDb3dPolyline>();
            for (const OdGePoint3d& point : outline)
                writable->appendVertex(point);
            writable->setClosed(true);

            const auto link = CEltCoupeReseauDatas::createObject();
            link->SetName(datas->GetShortName());
            link->SetTargetId(solid->handle());
            link->SetKind(CutLinkDatas::kFanArrayCut);
            link->SetSourceId(fans->handle());
            link->SetOwnerId(fans->handle());
            writable->createExtensionDictionary()->setAt(CEltCoupeReseauDatas::kKey, link);
            ++sections;
        }
    }
    command.Print(FormatText("\n%d section(s) du réseau %s", sections, fans->getShortName()));
}
