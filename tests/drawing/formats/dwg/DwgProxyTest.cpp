/*
 * Saves a drawing that holds a custom entity and a custom object, reads it with their classes
 * registered or not, and checks what survives. The fixture builds the drawing; setRegistered then
 * plays the program that knows the classes or lacks them, and expectIntact compares the result
 * with the originals. Class registration and the two variables that steer Fence::fileDwg are
 * global state, so a test must set them before the read or write they are meant for, and the
 * destructor puts them back. The last test stands apart: it compares proxy pictures in a sample
 * with the extents of the real entities.
 */
#include "DwgVersions.h"
#include "drawing/database/NewDrawing.h"
#include "drawing/database/OdDbProxy.h"
#include "drawing/database/objects/OdDbDictionary.h"
#include "drawing/database/sink/OdGiWorldDraw.h"
#include "drawing/database/tables/OdDbBlockTableRecord.h"
#include "drawing/entities/StandardClasses.h"
#include "drawing/entities/curves/OdDbLine.h"
#include "support/SampleDrawings.h"

#include <gmock/gmock.h>

namespace {

// The version that Fence files its data under. Lowered to 1 before a read, it makes a record saved
// under 2 newer than the class.
std::int32_t fenceVersion = 2;
// Makes Fence::fileDwg ask for more values than a normal save wrote, so that reading the record
// fails.
bool isFenceUnreadable = false;

// A line with one value of each kind that the filer is tested with, a pointer to another custom
// object and a drawing of its own.
class Fence : public OdDbLine {
    ODRX_DECLARE(Fence)

    struct Data {
        bool isOpen = false;
        std::int8_t small = 0;
        std::int16_t medium = 0;
        std::int32_t large = 0;
        std::int64_t huge = 0;
        double height = 0;
        QString label;
        OdGePoint3d gate;
        OdGeVector3d lean;
        OdDbHandle mark;

        // Lets expectIntact compare all the values at once; a field added to Data is compared
        // without further code, but must also be filed in fileDwg.
        bool operator==(const Data&) const = default;
    };
    Data data;
    // Kept out of Data because an id belongs to one database: expectIntact compares it with the
    // SITE entry of the database read, not with the original id.
    OdDbObjectId site;

    void fileDwg(OdDbDwgFiler& file) override
    {
        OdDbLine::fileDwg(file);
        // The base class files its part first, then comes the version, then the values. A change
        // of order changes the record's layout.
        file.dataVersion(fenceVersion);
        file(data.isOpen, data.small, data.medium, data.large, data.huge, data.height, data.label, data.gate, data.lean,
             data.mark);
        file.hardPointer(site);
        // These values follow all that a normal record holds, so the flag must be off while the
        // test bytes are written and on while they are read.
        if (isFenceUnreadable)
            file(data.label, data.label, data.label, data.gate);
    }

    bool subWorldDraw(OdGiWorldDraw& sink) const override
    {
        sink.line(startPoint(), endPoint());
        // What follows is drawn relative to the gate. With the gate at (20, 0, 0), the quarter arc
        // of radius 5 reaches from x 20 to 25 and down to y -5, and the polygon rises to the
        // height 2.5. Together with the line from 0 to 10 this gives the extents that the proxy
        // test expects.
        const OdGiTransformScope atGate(sink, OdGeMatrix3d::translation(data.gate.asVector()));
        sink.arc(OdGiArc::circular({}, 5, OdGeVector3d::kZAxis, 0, -kHalfPi));
        sink.polygon({{0, 0, 0}, {1, 0, 0}, {0, 0, data.height}});
        return true;
    }
};

// A custom object that is no entity: it draws nothing and is reached through the named objects
// dictionary and the fence's pointer.
class Site : public OdDbObject {
    ODRX_DECLARE(Site)

    std::vector<double> heights;

    void fileDwg(OdDbDwgFiler& file) override
    {
        OdDbObject::fileDwg(file);
        file.list(heights);
    }
};

// Erasing is the one thing that the flags allow on a fence's proxy, which the test of the flags
// relies on.
ODRX_DEFINE(
    Fence, OdDbLine,
    {.name = "Fence", .dxfName = "FENCE", .appName = "Test", .proxyFlags = OdDb::kEraseAllowed, .isCustom = true})
ODRX_DEFINE(Site, OdDbObject, {.name = "Site", .dxfName = "SITE", .appName = "Test", .isCustom = true})

class DwgCustomClasses : public testing::Test {
protected:
    DwgCustomClasses()
    {
        // The members are initialized before this body runs, so both objects exist before their
        // classes are registered here.
        registerStandardClasses();
        setRegistered(true);
        // 20,000 doubles take 160,000 bytes in memory, which makes this a large record.
        site->heights.assign(20'000, 0.1);
        // setAt returns the id that the fence then points to, so the site enters the drawing
        // first.
        fence->site = drawing->getNamedObjectsDictionaryId().safeOpenForWrite<OdDbDictionary>()->setAt("SITE", site);
        fence->setEndPoint({10, 0, 0});
        // The negative numbers each need more than the next smaller type: -300 does not fit in 8
        // bits, nor -70,000 in 16. The label is 10 characters repeated 8000 times, with letters
        // from two alphabets.
        fence->data = {
            true,       -5,        -300,     -70'000, INT64_MIN + 7, 2.5, QString("Clôture Ж ").repeated(8000),
            {20, 0, 0}, {0, 1, 1}, {0xABCDE}};
        drawing->getModelSpaceId().safeOpen<OdDbBlockTableRecord>()->appendOdDbEntity(fence);
    }

    ~DwgCustomClasses() override
    {
        // Runs even when an assertion ended the test early, so the next test does not inherit a
        // changed registry or flag.
        setRegistered(false);
        fenceVersion = 2;
        isFenceUnreadable = false;
    }

    static void setRegistered(bool isRegistered)
    {
        for (const OdRxClass* rxClass : {Fence::desc(), Site::desc()}) {
            // Skips a class that is already in the wanted state, so that repeated calls with the
            // same value do nothing.
            if (rxClass->isRegistered() != isRegistered)
                isRegistered ? odrxRegisterClass(rxClass) : odrxUnregisterClass(rxClass);
        }
    }

    void expectIntact(const OdDbDatabase& other) const
    {
        // The fence is looked up by its handle, so the handle has to survive too. Fence must be
        // registered when the other drawing is read, or this finds a proxy and the assertion ends
        // the comparison.
        const auto read = other.getOdDbObjectId(fence->handle()).open<Fence>();
        ASSERT_TRUE(read);
        EXPECT_TRUE(read->data == fence->data);
        EXPECT_EQ(read->endPoint(), fence->endPoint());
        EXPECT_EQ(read->site, other.namedObject("SITE"));
        EXPECT_TRUE(read->site.safeOpen<Site>()->heights == site->heights);
    }

    OdDbDatabasePtr drawing = createDrawing();
    OdSmartPtr<Fence> fence = Fence::createObject();
    OdSmartPtr<Site> site = Site::createObject();
};

} // namespace

TEST_F(DwgCustomClasses, SurviveEveryVersion)
{
    for (const OdDb::DwgVersion version : kDwgVersions) {
        SCOPED_TRACE(version);
        expectIntact(*reopened(*drawing, version));
    }
}

TEST_F(DwgCustomClasses, SurviveAProgramThatLacksThemAndSavesAnotherVersion)
{
    for (const OdDb::DwgVersion first : {OdDb::kR14, OdDb::kR2000, OdDb::kR2018}) {
        // Written while the classes are registered: setRegistered(true) at the end of the inner
        // loop restores that for the next version.
        const QByteArray bytes = dwgBytes(*drawing, first);
        for (const OdDb::DwgVersion second : kDwgVersionsSince2000) {
            SCOPED_TRACE(testing::Message() << first << " to " << second);
            setRegistered(false);
            // Without the classes, the records are read as proxies, go through a file of the
            // second version, and are then saved once more from there. What the last read compares
            // has thus been passed on twice.
            const QByteArray passedOn = dwgBytes(*reopened(*readDrawing(bytes).database, second), second);
            setRegistered(true);
            expectIntact(*readDrawing(passedOn).database);
        }
    }
}

TEST_F(DwgCustomClasses, AProxyShowsItsPictureAndObeysItsFlags)
{
    // Must precede the reopening, since the classes registered at reading decide whether a Fence
    // or a proxy is made.
    setRegistered(false);
    const OdDbDatabasePtr other = reopened(*drawing, OdDb::kR2018);
    const auto proxy = other->getOdDbObjectId(fence->handle()).safeOpenForWrite<OdDbProxyEntity>();
    EXPECT_EQ(modelSpaceCounts(*other), "FENCE=1");
    EXPECT_TRUE(proxy->getGeomExtents().min.isEqualTo({0, -5, 0}));
    EXPECT_TRUE(proxy->getGeomExtents().max.isEqualTo({25, 0, 2.5}));
    // The fence's flags allow erasing alone, so scaling is refused while the erase below goes
    // through.
    EXPECT_EQ(proxy->transformBy(OdGeMatrix3d::scaling(2)), eNotAllowedForThisProxy);
    EXPECT_NO_THROW(proxy->erase());
}

TEST_F(DwgCustomClasses, ANewerOrUnreadableRecordIsKeptAsItCame)
{
    // Written once under version 2 and with the extra reads off; the loop changes only how these
    // same bytes are read.
    const QByteArray bytes = dwgBytes(*drawing, OdDb::kR2018);
    for (const bool isNewer : {true, false}) {
        fenceVersion = isNewer ? 1 : 2;
        isFenceUnreadable = !isNewer;
        const DrawingReadResult read = readDrawing(bytes);
        EXPECT_TRUE(read.database->getOdDbObjectId(fence->handle()).open<OdDbProxyEntity>());
        // Newer or unreadable, it is kept as it came, and counted.
        EXPECT_EQ(read.warnings.filter("1 objet(s) illisible").size(), 1);

        // Back to normal before the kept record is saved and read again: it now has to open as a
        // full Fence with the original values.
        fenceVersion = 2;
        isFenceUnreadable = false;
        expectIntact(*reopened(*read.database, OdDb::kR2018));
    }

    // A newer fence beside a site of a class unknown here: both are counted.
    fenceVersion = 1;
    odrxUnregisterClass(Site::desc());
    const DrawingReadResult read = readDrawing(bytes);
    odrxRegisterClass(Site::desc());
    EXPECT_TRUE(read.warnings.contains("2 objet(s) illisible(s), conservé(s) tel(s) quel(s)."))
        << qPrintable(read.warnings.join('\n'));
}

TEST_F(DwgCustomClasses, WhatAVersionCannotCarryIsNamed)
{
    setRegistered(false);
    // The reopening without the classes turns both objects into proxies, and it is these that R14
    // cannot take. The same classes, when registered, are saved to R14 in an earlier test and come
    // back.
    const DrawingWriteResult old = writeDrawing(*reopened(*drawing, OdDb::kR2018), {{OdDb::kDwg, OdDb::kR14}});
    EXPECT_THAT(old.losses.join('\n').toStdString(), testing::HasSubstr("1 FENCE, 1 SITE"));
    const DrawingReadResult read = readDrawing(old.bytes, {}, {.recover = true});
    EXPECT_EQ(modelSpaceCounts(*read.database), "");
    // The fence and the site are left out with nothing pointing to them: even a recovering read
    // has nothing to report.
    EXPECT_TRUE(read.findings.empty());
}

TEST_F(DwgCustomClasses, ADxfSaveNamesTheEntitiesThatItKeepsAsProxiesWhateverItsVersion)
{
    const auto second = Fence::createObject();
    second->setEndPoint({0, 10, 0});
    second->data = fence->data;
    second->site = fence->site;
    drawing->getModelSpaceId().safeOpen<OdDbBlockTableRecord>()->appendOdDbEntity(second);
    setRegistered(false);
    // The site is missing from this line because only entities are named, though it is a proxy as
    // well.
    const QStringList named = {kKeptAsProxies + QString(" : 2 FENCE")};
    QStringList audits;
    QStringList dwgFiles;
    for (const OdDb::DwgVersion read : {OdDb::kR2010, OdDb::kR2013, OdDb::kR2018}) {
        const OdDbDatabasePtr other = reopened(*drawing, read);
        for (const OdDb::DwgVersion saved : {OdDb::kR2000, OdDb::kR2010, OdDb::kR2013, OdDb::kR2018}) {
            SCOPED_TRACE(testing::Message() << read << " to " << saved);
            // A DXF file holds their records only inside proxies; a DWG file of their own version holds their class.
            const DrawingWriteResult dxf = writeDrawing(*other, {{OdDb::kDxf, saved}});
            EXPECT_EQ(dxf.losses.filter(kKeptAsProxies), named);
            const DrawingWriteResult dwg = writeDrawing(*other, {{OdDb::kDwg, saved}});
            // Example: read from R2013, a save to R2013 reports nothing, while R2010 and R2018
            // each report the 2 fences.
            EXPECT_EQ(dwg.losses.filter(kKeptAsProxies), saved == read ? QStringList() : named);
            const QString name = OdDb::versionTag(read) + "-" + OdDb::versionTag(saved) + "/fences";
            audits << "-" << scratchFile(name + ".dxf", dxf.bytes);
            dwgFiles << scratchFile(name + ".dwg", dwg.bytes);
            // audits.back() is the path just added, not the "-" put before it.
            EXPECT_EQ(runReader("count_dxf.py", {audits.back()}).output.trimmed(), "ACAD_PROXY_ENTITY=2");
        }
    }
    const ToolResult audit = runReader("audit_dxf.py", audits);
    EXPECT_EQ(audit.exitCode, 0) << qPrintable(audit.errors);
    EXPECT_EQ(audit.output, "");
    const ToolResult read = runReader("read_dwg.mjs", QStringList("libredwg") + dwgFiles);
    EXPECT_EQ(read.exitCode, 0) << qPrintable(read.errors.right(500));
    // Three versions read times four saved make 12 files, and each must report an empty failure.
    EXPECT_EQ(read.output.count("\"failure\":\"\""), dwgFiles.size()) << qPrintable(read.output);
}

TEST(DwgProxyGraphics, ThoseOfAnotherProgramCoverWhatTheEntityDraws)
{
    REQUIRE_SAMPLES();
    const OdDbDatabasePtr drawing = readDrawingFile(samplePath("dwg/acadsharp/sample_AC1032.dwg")).database;
    int compared = 0;
    for (const auto& entity : drawing->getModelSpaceId().safeOpen<OdDbBlockTableRecord>()->entities()) {
        if (entity->dxfName() != "MESH" && entity->dxfName() != "MULTILEADER")
            continue;
        const auto proxy = OdDbProxyEntity::createObject();
        // The new proxy receives nothing but the picture, so its extents can come from nowhere
        // else.
        proxy->editProperties().proxyGraphics = entity->properties().proxyGraphics;
        const OdGeExtents3d expected = entity->getGeomExtents();
        const double tolerance = expected.diagonal().length() / 4; // the fonts are not the same
        EXPECT_LT(proxy->getGeomExtents().min.distanceTo(expected.min), tolerance) << entity->handle().value;
        EXPECT_LT(proxy->getGeomExtents().max.distanceTo(expected.max), tolerance) << entity->handle().value;
        ++compared;
    }
    // Guards against a loop that passes because it found nothing to compare.
    EXPECT_EQ(compared, 17);
}
