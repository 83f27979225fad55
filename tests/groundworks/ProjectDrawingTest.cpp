#include "FieldRecorder.h"
#include "GroundworksFixture.h"
#include "drawing/database/OdDbProxy.h"
#include "drawing/database/layouts/LayoutManager.h"
#include "drawing/database/objects/OdDbDictionary.h"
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
#include "groundworks/model/QRTCustObjsBrenvikModule.h"
#include "support/TestFiles.h"

#include <gmock/gmock.h>

namespace {

/// Settings as an older release wrote them.
class OlderProjetDatas : public CProjetDatas {
    ODRX_DECLARE(OlderProjetDatas)
    void fileDwg(OdDbDwgFiler& file) override { fileDwgAs(file, 104); }
};

/// A borehole of a release newer than this program.
class NewerBorehole : public OdDbEntity {
    ODRX_DECLARE(NewerBorehole)
    void fileDwg(OdDbDwgFiler& file) override
    {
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

ODRX_DEFINE(OlderProjetDatas, OdDbObject,
            groundworksClass("CProjetDatas", "PROJETDATAS",
                             "CALLBRENVIKIVDBXAPP | Description: Teigha Run - time Extension Example"))
ODRX_DEFINE(NewerBorehole, OdDbEntity, groundworksClass("CForageEntity", "FORAGEENTITY", "TESSARAPP"))
ODRX_DEFINE(UnknownRingDatas, OdDbObject, groundworksClass("CRingDatas", "OBSTACLEDATAS", "TESSARAPP"))

namespace {

class ProjectDrawing : public GroundworksDrawing {
protected:
    OdDbObjectId line(double y)
    {
        auto line = OdDbLine::createObject();
        line->setEndPoint({10, y, 0});
        line->setStartPoint({0, y, 0});
        return append(line);
    }

    /// A drawing of every class of the project model, with the records of other releases.
    QByteArray projectDrawing()
    {
        const ClassStandIn older(OlderProjetDatas::desc());
        const ClassStandIn newer(NewerBorehole::desc());
        const ClassStandIn unknown(UnknownRingDatas::desc());

        auto settings = OlderProjetDatas::createObject();
        settings->ProjectName = "Chantier A";
        settings->AdditionalInfo[3] = "Quatrième";
        settings->LayerObstacles = "OBS"; // only from version 105 on
        m_database->findOrAddDictionary(CProjetDatas::kDictionaryKey)
            .safeOpenForWrite<OdDbDictionary>()
            ->setAt(CProjetDatas::kKey, settings);

        auto layout = CTessarLayoutDatas::createObject();
        layout->CutViewKind = CTessarLayoutDatas::kPolylineCut;
        layout->CutViewName = "Coupe 1";
        auto polyline = CCutViewPolylineEntity::createObject();
        polyline->appendVertex({0, 0});
        polyline->appendVertex({5, 5});
        polyline->SetName("Coupe 1");
        layout->PolylineHandle = append(polyline).handle();
        attach(currentLayoutId(*m_database), CTessarLayoutDatas::kKey, layout);

        int row = 0;
        const auto classify = [&](const QString& key, OdDbObjectPtr data) {
            if (auto* element = dynamic_cast<CElementDatas*>(data.get()))
                element->SetShortName(key.toLower());
            attach(line(row++), key, data);
        };
        classify(CObstacleDatas::kKey, CObstacleDatas::createObject());
        classify(CEnvironnementDatas::kKey, CEnvironnementDatas::createObject());
        classify(CEmpriseDatas::kKey, CEmpriseDatas::createObject());
        auto solid = CSolideCibleInjectionDatas::createObject();
        solid->SetValid(true);
        solid->SetVolume(33.5);
        classify(CSolideCibleInjectionDatas::kKey, solid);
        auto geology = CGeologieDatas::createObject();
        geology->SetVoidRatio(0.35);
        classify(CGeologieDatas::kKey, geology);
        classify(COtherDatas::kKey, COtherDatas::createObject());
        classify(CZoneDatas::kKey, CZoneDatas::createObject());
        classify("MANCHETTEDATA", CManchetteDatas::createObject());
        classify(CEltCoupeDatas::kKey, CEltCoupeDatas::createObject());
        classify(CEltCoupeAureoleDatas::kKey, CEltCoupeAureoleDatas::createObject());
        auto link = CEltCoupeReseauDatas::createObject();
        link->SetName("coupe");
        link->SetKind(255);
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
        return writeDrawing(*m_database, {{OdDb::kDwg, OdDb::kR2018}}).bytes;
    }
};

/// Ours and the proxies, by handle.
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

TEST_F(ProjectDrawing, SurvivesSavingAndKeepsWhatItCannotRead)
{
    const OdDbDatabasePtr first = readDrawing(projectDrawing()).database;
    const auto read = projectObjects(*first);
    // Every class of the module, the newer borehole and the unknown class.
    EXPECT_EQ(read.size(), 24u);

    const auto settings = CProjetDatas::find(*first);
    ASSERT_TRUE(settings);
    EXPECT_EQ(settings->ProjectName, "Chantier A");
    EXPECT_EQ(settings->AdditionalInfo[3], "Quatrième");
    EXPECT_EQ(settings->LayerObstacles, "_BREN01_OBSTACLES");

    QStringList classes;
    for (const auto& [handle, fields] : read)
        classes << fields[0];
    EXPECT_THAT(classes.filter("proxy "), testing::UnorderedElementsAre("proxy CRingDatas", "proxy CForageEntity"));
    for (const OdRxClass* rxClass : groundworksClasses())
        EXPECT_TRUE(classes.contains(rxClass->name())) << qPrintable(rxClass->name());

    const OdDbDatabasePtr second = reopened(*first);
    EXPECT_EQ(projectObjects(*second), read);

    const QString path = scratchFile("project.dwg", writeDrawing(*second, {{OdDb::kDwg, OdDb::kR2018}}).bytes);
    for (const char* reader : {"acad-ts", "libredwg"}) {
        const ToolResult run = runReader("read_dwg.mjs", {reader, path});
        EXPECT_EQ(run.exitCode, 0) << reader << qPrintable(run.errors.right(500));
        EXPECT_TRUE(run.output.contains("\"failure\":\"\"")) << reader << qPrintable(run.output);
        EXPECT_TRUE(run.output.contains("\"LINE\":12")) << reader << qPrintable(run.output);
        // The other reader leaves out the entities that it does not know.
        if (QString(reader) == "acad-ts")
            EXPECT_TRUE(run.output.contains("\"FORAGEENTITY\":2")) << qPrintable(run.output);
    }
}

TEST_F(ProjectDrawing, ObstaclesAndRingsShareADxfNameButNotAClass)
{
    const OdDbDatabasePtr first = readDrawing(projectDrawing()).database;
    int obstacles = 0;
    for (const OdDbObjectId id : first->liveObjects()) {
        const auto object = id.open();
        if (object->dxfName() != "OBSTACLEDATAS")
            continue;
        const bool isObstacle = object->isKindOf(CObstacleDatas::desc());
        obstacles += isObstacle;
        EXPECT_EQ(isObstacle, !proxyDataOf(*object));
    }
    EXPECT_EQ(obstacles, 1);
}

} // namespace

namespace {

TEST_F(ProjectDrawing, OpeningCountsEveryObjectKeptAsItCame)
{
    // The newer borehole, and the class that a later release of the application brought.
    EXPECT_THAT(readDrawing(projectDrawing()).warnings,
                testing::Contains("2 objet(s) illisible(s), conservé(s) tel(s) quel(s)."));
}

} // namespace
