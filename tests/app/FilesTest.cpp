#include "drawing/database/NewDrawing.h"
#include "drawing/entities/blocks/OdDbBlockReference.h"
#include "drawing/entities/curves/OdDbLine.h"
#include "drawing/formats/ImportModule.h"
#include "program/ProgramTest.h"

#include <QDir>

#include <csignal>
#include <sys/resource.h>

using testing::Contains;
using Files = ProgramTest;

namespace {

/// Writes fail as on a disk that fills up, for as long as this lives.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_before);
        const rlimit limit{bytes, m_before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &m_before); }

private:
    rlimit m_before{};
};

/// Three products: one with a type, one without, and one whose type can name no layer.
class ThreeProducts : public ImportModule {
    ImportResult import(const QString& path) override
    {
        if (path.contains("bad"))
            return {.status = ImportResult::kBadFile, .cause = "No header"};

        ImportResult result{.status = ImportResult::kSuccess, .database = createDrawing()};
        for (const auto& [name, type] : {std::pair{"Mur", "BÃ©ton:20"}, {"FenÃªtre", ""}, {"Porte", "?"}}) {
            const OdDbObjectId block = result.database->findOrAddSymbol(OdDb::kBlockTable, name);
            block.safeOpen<OdDbBlockTableRecord>()->appendOdDbEntity(OdDbLine::createObject());
            const auto reference = OdDbBlockReference::createObject();
            reference->setBlockTableRecord(block);
            result.database->getModelSpaceId().safeOpen<OdDbBlockTableRecord>()->appendOdDbEntity(reference);
            result.ifcInstances[block] = {type};
        }
        return result;
    }
};

} // namespace

class WorkbenchLine : public OdDbLine {
    ODRX_DECLARE(WorkbenchLine)
};
ODRX_DEFINE(WorkbenchLine, OdDbLine, {.name = "WorkbenchLine", .dxfName = "WORKBENCHLINE", .isCustom = true})

TEST_F(Files, ASaveThatFailsPartWayLeavesTheOldFileAndNoOther)
{
    run("save $SCRATCH/plan.dxf\ntype _LINE 0,0 1,1\nkey Esc");
    const QByteArray before = fileContents(scratch("plan.dxf"));
    {
        const FileSizeLimit fullDisk(before.size() / 2);
        EXPECT_EQ(tryRun({"save $SCRATCH/plan.dxf"}).filter("box: Error while writing DB.").size(), 1);
    }
    EXPECT_EQ(fileContents(scratch("plan.dxf")), before);
    EXPECT_EQ(QDir(scratch(".")).entryList(QDir::Files | QDir::Hidden), QStringList{"plan.dxf"});
    EXPECT_TRUE(document().IsModified());
}

TEST_F(Files, TheConsoleSaysWhatADxfFileDrops)
{
    database().getModelSpaceId().safeOpen<OdDbBlockTableRecord>()->appendOdDbEntity(WorkbenchLine::createObject());
    EXPECT_EQ(run("save $SCRATCH/plan.dwg").filter("WORKBENCHLINE").size(), 0);
    EXPECT_EQ(run("save $SCRATCH/plan.dxf").filter("WORKBENCHLINE").size(), 1);
}

TEST_F(Files, AnExportReplacesOnlyTheLastExtension)
{
    QDir().mkdir(scratch("old.dwg"));
    run("save $SCRATCH/old.dwg/a.b.dXf");
    EXPECT_EQ(document().proposedExportPath(".pdf"), scratch("old.dwg/a.b.pdf"));
}

TEST_F(Files, IfcProductsGoToTheLayersThatTheOptionsName)
{
    app();
    odrxDynamicLinker().setModuleTable({OdRxModuleEntry::of<ThreeProducts>(kIfcImportModule)});
    const auto opened = [&] {
        run("close\nopen $SCRATCH/house.IFC");
        QStringList found;
        for (const auto& entity : entities())
            found += entity->dxfName() + ' ' + entity->layer();
        return found.join(", ");
    };

    EXPECT_EQ(opened(), "INSERT Béton20, INSERT Fenêtre, INSERT Porte");
    app().settings().ifcLayersByObjectType.set(false);
    app().settings().ifcExplode.set(true);
    EXPECT_EQ(opened(), "LINE Mur, LINE Fenêtre, LINE Porte");
    app().settings().ifcLayers.set(false);
    EXPECT_EQ(opened(), "LINE 0, LINE 0, LINE 0");

    EXPECT_THAT(tryRun({"open $SCRATCH/bad.ifc"}), Contains("box: Bad file\\nNo header"));
    EXPECT_EQ(app().documents().size(), 1u);
}
