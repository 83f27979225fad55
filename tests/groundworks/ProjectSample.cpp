#include "ProjectSample.h"

#include "FieldRecorder.h"
#include "GroundworksFixture.h"
#include "drawing/database/OdDbProxy.h"
#include "drawing/database/layouts/LayoutManager.h"
#include "drawing/database/objects/OdDbDictionary.h"
#include "drawing/database/tables/OdDbBlockTableRecord.h"
#include "drawing/entities/curves/OdDbLine.h"
#include "groundworks/entities/CAureoleEntity.h"
#include "groundworks/entities/CAxePileEntity.h"
#include "groundworks/entities/CForageEntity.h"
#include "groundworks/entities/CPileMachineEntity.h"
#include "groundworks/entities/CRIGEntity.h"
#include "groundworks/entities/CReseauAureolesEntity.h"
#include "groundworks/entities/piles/CPileDoubleEntity.h"
#include "groundworks/entities/piles/CPileEntity.h"
#include "groundworks/model/CCutViewPolylineEntity.h"
#include "groundworks/model/CProjetDatas.h"
#include "groundworks/model/CTessarLayoutDatas.h"
#include "groundworks/model/CutLinkDatas.h"
#include "groundworks/model/ElementDatas.h"
#include "groundworks/model/GroundworksClass.h"

namespace {

/// Settings as an older release wrote them.
class OlderProjetDatas : public CProjetDatas {
    // The inherited settings are filed as version 104, so a field that came later, such as
    // LayerObstacles, can be set on the object but does not reach the bytes.
    ODRX_DECLARE(OlderProjetDatas)
    void fileDwg(OdDbDwgFiler& file) override { fileDwgAs(file, 104); }
};

/// A borehole of a release newer than this program.
class NewerBorehole : public OdDbEntity {
    ODRX_DECLARE(NewerBorehole)
    void fileDwg(OdDbDwgFiler& file) override
    {
        // The part of the base class goes first, then the version, then the class's own fields; a
        // reader takes them in the same order.
        OdDbEntity::fileDwg(file);
        file.dataVersion(109);
        file(m_future, m_depth);
    }
    bool subWorldDraw(OdGiWorldDraw&) const override { return true; }

    QString m_future = "future";
    double m_depth = 12.25;
};

/// A class of the same DXF name as obstacles, that this program does not describe.
class UnknownRingDatas : public OdDbObject {
    ODRX_DECLARE(UnknownRingDatas)
    void fileDwg(OdDbDwgFiler& file) override
    {
        OdDbObject::fileDwg(file);
        file.dataVersion(3);
        file(m_ring, m_diameter);
    }

    std::int32_t m_ring = 42;
    double m_diameter = 9.75;
};

} // namespace

// The drawing describes the classes by the names given here, not by their C++ names:
// OlderProjetDatas appears as CProjetDatas and NewerBorehole as CForageEntity. UnknownRingDatas
// combines the class name CRingDatas with the DXF name OBSTACLEDATAS.
ODRX_DEFINE(OlderProjetDatas, OdDbObject,
            groundworksClass("CProjetDatas", "PROJETDATAS",
                             "CALLBRENVIKIVDBXAPP | Description: Teigha Run - time Extension Example"))
ODRX_DEFINE(NewerBorehole, OdDbEntity, groundworksClass("CForageEntity", "FORAGEENTITY", "TESSARAPP"))
ODRX_DEFINE(UnknownRingDatas, OdDbObject, groundworksClass("CRingDatas", "OBSTACLEDATAS", "TESSARAPP"))

QByteArray writeProjectDrawing(OdDbDatabase& database)
{
    // The three guards are locals, so they last until the function returns and still cover
    // writeDrawing in its last statement.
    const ClassStandIn older(OlderProjetDatas::desc());
    const ClassStandIn newer(NewerBorehole::desc());
    const ClassStandIn unknown(UnknownRingDatas::desc());

    const auto append = [&](const OdDbEntityPtr& entity) {
        return database.getModelSpaceId().safeOpen<OdDbBlockTableRecord>()->appendOdDbEntity(entity);
    };
    const auto attach = [](OdDbObjectId owner, const QString& key, const OdDbObjectPtr& data) {
        owner.safeOpenForWrite()->createExtensionDictionary()->setAt(key, data);
    };
    const auto line = [&](double y) {
        auto line = OdDbLine::createObject();
        line->setEndPoint({10, y, 0});
        line->setStartPoint({0, y, 0});
        return append(line);
    };

    auto settings = OlderProjetDatas::createObject();
    settings->ProjectName = "Chantier A";
    settings->AdditionalInfo[3] = "Quatrième";
    settings->LayerObstacles = "OBS"; // only from version 105 on
    database.findOrAddDictionary(CProjetDatas::kDictionaryKey)
        .safeOpenForWrite<OdDbDictionary>()
        ->setAt(CProjetDatas::kKey, settings);

    // The layout points to its cut polyline both by name and by handle, so the two names must
    // agree and the polyline must be appended before its handle is stored.
    auto layout = CTessarLayoutDatas::createObject();
    layout->CutViewKind = CTessarLayoutDatas::kPolylineCut;
    layout->CutViewName = "Coupe 1";
    auto polyline = CCutViewPolylineEntity::createObject();
    polyline->appendVertex({0, 0});
    polyline->appendVertex({5, 5});
    polyline->SetName("Coupe 1");
    layout->PolylineHandle = append(polyline).handle();
    attach(currentLayoutId(database), CTessarLayoutDatas::kKey, layout);

    // The y of the next classified line: the obstacle's lies at 0, the environment's at 1, and so
    // on, so that no two coincide.
    int row = 0;
    // Attaches the data to a new line and returns the id of the line. Data derived from
    // CElementDatas get the key in lower case as their short name, which is how the zone comes to
    // be called "zonedata"; for other data the cast gives null and no name is set.
    const auto classify = [&](const QString& key, OdDbObjectPtr data) {
        if (auto* element = dynamic_cast<CElementDatas*>(data.get()))
            element->SetShortName(key.toLower());
        const OdDbObjectId id = line(row++);
        attach(id, key, data);
        return id;
    };
    classify(CObstacleDatas::kKey, CObstacleDatas::createObject());
    classify(CEnvironnementDatas::kKey, CEnvironnementDatas::createObject());
    classify(CEmpriseDatas::kKey, CEmpriseDatas::createObject());
    auto solid = CSolideCibleInjectionDatas::createObject();
    // The solid starts as valid, so that an edit to "UNVALID" is a real change.
    solid->SetValid(true);
    solid->SetVolume(33.5);
    classify(CSolideCibleInjectionDatas::kKey, solid);
    auto geology = CGeologieDatas::createObject();
    geology->SetVoidRatio(0.35);
    classify(CGeologieDatas::kKey, geology);
    classify(COtherDatas::kKey, COtherDatas::createObject());
    // A zone is known by the line that carries its data, so the fan array below stores the handle
    // of the line and not that of the data.
    const OdDbObjectId zone = classify(CZoneDatas::kKey, CZoneDatas::createObject());
    classify("MANCHETTEDATA", CManchetteDatas::createObject());
    classify(CEltCoupeDatas::kKey, CEltCoupeDatas::createObject());
    classify(CEltCoupeAureoleDatas::kKey, CEltCoupeAureoleDatas::createObject());
    auto link = CEltCoupeReseauDatas::createObject();
    link->SetName("coupe");
    link->SetKind(255);
    // Both handles name the cut polyline, which has one because it was appended with the layout
    // above.
    link->SetSourceId(polyline->handle());
    link->SetOwnerId(polyline->handle());
    classify(CEltCoupeReseauDatas::kKey, link);
    classify("RINGDATA", UnknownRingDatas::createObject());
    append(NewerBorehole::createObject());

    auto pile = CPileEntity::createObject();
    pile->setName("P1");
    append(pile);
    auto doublePile = CPileDoubleEntity::createObject();
    doublePile->setName("P2");
    append(doublePile);
    auto axis = CAxePileEntity::createObject();
    axis->setName("Axe 1");
    append(axis);
    auto machine = CPileMachineEntity::createObject();
    machine->setName("Machine 1");
    append(machine);
    auto fans = CReseauAureolesEntity::createObject();
    fans->setShortName("R1");
    fans->setZoneHandle(zone.handle());
    // The handle that append yields is passed down the chain: the fan stores that of the array,
    // the borehole that of the fan. The three cannot be appended in another order.
    const OdDbHandle fansHandle = append(fans).handle();
    auto fan = CAureoleEntity::createObject();
    fan->setShortName("A1");
    fan->setFanArrayHandle(fansHandle);
    fan->setEndPoint({0, 0, -10});
    const OdDbHandle fanHandle = append(fan).handle();
    auto rig = CRIGEntity::createObject();
    rig->setName("RIG 1");
    append(rig);
    auto borehole = CForageEntity::createObject();
    borehole->setShortName("F1");
    borehole->setFanHandle(fanHandle);
    borehole->setEndPoint({1, 0, -8});
    append(borehole);
    return writeDrawing(database, {{OdDb::kDwg, OdDb::kR2018}}).bytes;
}

// Objects of the standard classes are left out. A proxy is given as its original class name and
// the raw record in hex, since its fields are not known here; another object gives its class name
// followed by its fields.
std::map<OdDbHandle, QStringList> projectObjects(const OdDbDatabase& database)
{
    std::map<OdDbHandle, QStringList> objects;
    for (const OdDbObjectId id : database.liveObjects()) {
        const auto object = id.open();
        if (const OdDbProxyData* proxy = proxyDataOf(*object))
            objects[id.handle()] = {"proxy " + proxy->originalClass->info.name, proxy->record.data.toHex()};
        else if (object->isA()->info().isCustom)
            objects[id.handle()] = QStringList(object->isA()->name()) + filedFields(*object);
    }
    return objects;
}
