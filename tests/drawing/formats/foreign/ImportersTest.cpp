#include "drawing/database/tables/OdDbBlockTableRecord.h"
#include "drawing/entities/StandardClasses.h"
#include "drawing/entities/curves/OdDbCircle.h"
#include "drawing/formats/dgn/DgnImportModule.h"
#include "drawing/formats/ifc/IfcImportModule.h"
#include "support/SampleDrawings.h"

#include <QCoreApplication>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gmock/gmock.h>

namespace {

class Importers : public testing::Test {
protected:
    Importers() { registerStandardClasses(); }
};

auto modelSpace(const ImportResult& result)
{
    return result.database->getModelSpaceId().safeOpen<OdDbBlockTableRecord>();
}

/// Those of model space and of the blocks, but for references and fills.
int elementCount(const ImportResult& result)
{
    int count = 0;
    for (OdDbObjectId id : result.database->liveObjects()) {
        const auto entity = id.open<OdDbEntity>();
        count += entity && entity->ownerId().open<OdDbBlockTableRecord>() &&
                 !QStringList{"BLOCK", "ENDBLK", "INSERT", "HATCH"}.contains(entity->dxfName());
    }
    return count;
}

} // namespace

TEST_F(Importers, IfcSamplesHaveTheProductsAndExtentsOfAnIndependentReader)
{
    REQUIRE_SAMPLES();
    for (const QFileInfo& file : QDir(samplePath("ifc")).entryInfoList({"*.ifc"})) {
        SCOPED_TRACE(qPrintable(file.fileName()));
        const ImportResult result = IfcImportModule().import(file.filePath());
        ASSERT_EQ(result.status, ImportResult::kSuccess) << qPrintable(result.cause);
        const QJsonObject theirs =
            QJsonDocument::fromJson(runReader("ifc_products.mjs", {file.filePath()}).output.toUtf8()).object();
        ASSERT_FALSE(theirs["ids"].toArray().isEmpty());

        QSet<int> ours;
        const QJsonObject colors = theirs["colors"].toObject();
        for (const auto& [block, attributes] : result.ifcInstances) {
            const int id = symbolName(block).section(' ', 0, 0).section('_', 1).toInt();
            ours << id;
            // The colours of the file's styles; web-ifc makes white what none names, where we take a grey.
            const QJsonArray theirColor = colors[QString::number(id)].toArray();
            const auto shapes = block.safeOpen<OdDbBlockTableRecord>()->entities();
            if (theirColor.isEmpty() || shapes.empty())
                continue;
            const QRgb color = shapes.front()->color().rgb();
            if (theirColor == QJsonArray{255, 255, 255} && qGray(color) == 200)
                continue;
            EXPECT_EQ(QJsonArray({qRed(color), qGreen(color), qBlue(color)}), theirColor) << id;
        }
        // IFC++ cannot mesh the faces of a structural model; the user is told of each.
        for (const QJsonValue id : theirs["ids"].toArray()) {
            const QString reported = QString("IfcStructuralSurfaceMember_%1 ").arg(id.toInt());
            EXPECT_TRUE(ours.contains(id.toInt()) || result.warnings.join(' ').contains(reported)) << id.toInt();
        }

        OdGeExtents3d extents;
        for (const auto& reference : modelSpace(result)->entities())
            extents.addExt(reference->getGeomExtents());
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_NEAR(extents.min[axis], theirs["min"][axis].toDouble(), extents.diagonal()[axis] / 100);
            EXPECT_NEAR(extents.max[axis], theirs["max"][axis].toDouble(), extents.diagonal()[axis] / 100);
        }
    }
}

TEST_F(Importers, DgnSamplesHaveEveryElement)
{
    REQUIRE_SAMPLES();
    // As ogrinfo lists them.
    for (const auto& [name, elements] :
         {std::pair{"seed_3d", 0}, {"smalltest", 4}, {"out", 10}, {"tag", 583}, {"testDGN7", 244}}) {
        const ImportResult result = DgnImportModule().import(samplePath(QString("dgn/%1.dgn").arg(name)));
        ASSERT_EQ(result.status, ImportResult::kSuccess) << name;
        EXPECT_EQ(elementCount(result), elements) << name;
    }

    const ImportResult small = DgnImportModule().import(samplePath("dgn/smalltest.dgn"));
    EXPECT_EQ(modelSpaceCounts(*small.database), "CIRCLE=1 HATCH=1 LINE=1 LWPOLYLINE=1 TEXT=1");
    const auto circle = modelSpace(small)->entities<OdDbCircle>().at(0);
    EXPECT_NEAR(circle->radius(), 4.6796, 1e-4);
    EXPECT_EQ(circle->layer(), "Level 2");
    EXPECT_EQ(modelSpace(small)->entities().back()->color().rgb(), qRgb(0xB4, 0, 0));
}

TEST_F(Importers, DamagedAndUnsupportedFilesAreRefusedWithACause)
{
    REQUIRE_SAMPLES();
    const QByteArray house = fileContents(samplePath("ifc/IfcOpenHouse_IFC4.ifc"));
    for (const ImportResult& result :
         {DgnImportModule().import(samplePath("dgn/knot_oob.dgn")),
          DgnImportModule().import(scratchFile("cut.dgn", fileContents(samplePath("dgn/tag.dgn")).left(50'001))),
          IfcImportModule().import(scratchFile("cut.ifc", house.left(50'000))),
          IfcImportModule().import(scratchFile("text.ifc", "Dear diary"))}) {
        EXPECT_EQ(result.status, ImportResult::kBadFile);
        EXPECT_FALSE(result.cause.isEmpty());
    }
    EXPECT_TRUE(DgnImportModule().import(samplePath("dgn/testDGN8.dgn")).cause.contains("V8"));
}

TEST_F(Importers, TheirLibrariesAreNotLoadedWithTheProgram)
{
    const QString linked = runTool("ldd", {QCoreApplication::applicationDirPath() + "/TessarIV"}).output;
    EXPECT_THAT(linked.toStdString(), testing::HasSubstr("libQt6Widgets"));
    EXPECT_THAT(linked.toStdString(), testing::Not(testing::ContainsRegex("libgdal|libIfcPlusPlus")));
}
