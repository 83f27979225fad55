/*
 * Runs scripted commands and checks what opening, saving, recovering and exporting leave on disk,
 * in the drawing and on the screen. Helpers stage the hard cases: a size limit for a full disk, an
 * import module with fixed products, and a DXF text that uses one handle twice. The save tests go
 * by tables that give the expected format for each row of the save list. They read the files back,
 * and one of them also has external readers go over the results.
 */
#include "app/text/FormatText.h"
#include "drawing/database/NewDrawing.h"
#include "drawing/database/files/WholeFile.h"
#include "drawing/entities/blocks/OdDbBlockReference.h"
#include "drawing/entities/curves/OdDbLine.h"
#include "drawing/formats/DrawingFile.h"
#include "drawing/formats/ImportModule.h"
#include "program/ProgramTest.h"
#include "support/IfcFixtures.h"
#include "support/SampleDrawings.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QTreeWidget>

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
        // Beyond the limit the system sends SIGXFSZ, which would end the process. With the signal
        // ignored, the write fails with an error that the program can handle. The signal stays
        // ignored after the limit is lifted.
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_before);
        // Only the soft limit is lowered. The hard one is kept, since an ordinary process could
        // not raise it again and the destructor has to restore the old state.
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
        // The path alone decides the outcome and no file is read: a path with "bad" in it fails,
        // and any other gives the same three products.
        if (path.contains("bad"))
            return {.status = ImportResult::kBadFile, .cause = "No header"};

        ImportResult result{.status = ImportResult::kSuccess, .database = createDrawing()};
        for (const auto& [name, type] : {std::pair{"Mur", "BÃ©ton:20"}, {"FenÃªtre", ""}, {"Porte", "?"}}) {
            const OdDbObjectId block = result.database->findOrAddSymbol(OdDb::kBlockTable, name);
            // Each product is a block with one line in it and a reference in model space, so the
            // test can tell by INSERT or LINE whether it was exploded.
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

// Adds nothing to OdDbLine but a class name and a DXF name of its own, flagged as custom, so that
// the test can search the console for that name.
class WorkbenchLine : public OdDbLine {
    ODRX_DECLARE(WorkbenchLine)
};
ODRX_DEFINE(WorkbenchLine, OdDbLine, {.name = "WorkbenchLine", .dxfName = "WORKBENCHLINE", .isCustom = true})

TEST_F(Files, ASaveThatFailsPartWayLeavesTheOldFileAndNoOther)
{
    // The line is drawn after the first save, so the drawing differs from the file and is modified
    // before the save that fails.
    run("save $SCRATCH/plan.dxf\ntype _LINE 0,0 1,1\nkey Esc");
    const QByteArray before = fileContents(scratch("plan.dxf"));
    {
        // Half the size of the old file stops the new one part way. The inner scope lifts the
        // limit again before the checks.
        const FileSizeLimit fullDisk(before.size() / 2);
        EXPECT_EQ(tryRun({"save $SCRATCH/plan.dxf"}).filter("box: Error while writing DB.").size(), 1);
    }
    EXPECT_EQ(fileContents(scratch("plan.dxf")), before);
    // Hidden files are listed too, so a partial file left behind under a dotted name would show.
    EXPECT_EQ(QDir(scratch(".")).entryList(QDir::Files | QDir::Hidden), QStringList{"plan.dxf"});
    EXPECT_TRUE(document().IsModified());
}

TEST_F(Files, TheConsoleSaysWhatADxfFileDrops)
{
    database().getModelSpaceId().safeOpen<OdDbBlockTableRecord>()->appendOdDbEntity(WorkbenchLine::createObject());
    // The DWG save is the counter-case: the same entity is in the drawing, but only the DXF save
    // may mention it.
    EXPECT_EQ(run("save $SCRATCH/plan.dwg").filter("WORKBENCHLINE").size(), 0);
    EXPECT_EQ(run("save $SCRATCH/plan.dxf").filter("WORKBENCHLINE").size(), 1);
}

namespace {

/// Two lines of a DXF file that claim the same handle.
constexpr char kTwoLinesOneHandle[] = "0\nSECTION\n2\nHEADER\n9\n$ACADVER\n1\nAC1015\n0\nENDSEC\n"
                                      "0\nSECTION\n2\nENTITIES\n"
                                      "0\nLINE\n5\n1F\n8\n0\n10\n0\n20\n0\n30\n0\n11\n1\n21\n0\n31\n0\n"
                                      "0\nLINE\n5\n1F\n8\n0\n10\n0\n20\n1\n30\n0\n11\n1\n21\n1\n31\n0\n"
                                      "0\nENDSEC\n0\nEOF\n";

QList<QDialog*> recoverReports()
{
    QList<QDialog*> reports;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        auto* dialog = qobject_cast<QDialog*>(window);
        // The auditErrors list tells a report from other dialogs, and a report that was closed but
        // not yet deleted is passed over as invisible.
        if (dialog && dialog->isVisible() && dialog->findChild<QTreeWidget*>("auditErrors"))
            reports << dialog;
    }
    return reports;
}

// Gives each top-level row as its cells joined by " | ", in std::string so that a failed match
// prints readable text. The report must contain a tree of the given name, since the pointer is
// used unchecked.
std::vector<std::string> rowsOf(const QDialog& report, const char* list)
{
    std::vector<std::string> rows;
    const auto* tree = report.findChild<QTreeWidget*>(list);
    for (int row = 0; row < tree->topLevelItemCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < tree->columnCount(); ++column)
            cells << tree->topLevelItem(row)->text(column);
        rows.push_back(cells.join(" | ").toStdString());
    }
    return rows;
}

} // namespace

TEST_F(Files, ARecoveryListsWhatItFoundInAReportThatStaysOpenBesideTheDrawing)
{
    writeWholeFile(scratch("twice.dxf"), kTwoLinesOneHandle);
    // The same file opened in the ordinary way must bring up no report. It is closed again before
    // the recovery.
    run("open $SCRATCH/twice.dxf");
    EXPECT_TRUE(recoverReports().isEmpty()) << "only a recovery reports";
    run("close");

    run("recover $SCRATCH/twice.dxf");
    const QList<QDialog*> reports = recoverReports();
    ASSERT_EQ(reports.size(), 1);
    QDialog& report = *reports.front();
    EXPECT_EQ(report.windowTitle(), "Recover info " + scratch("twice.dxf"));
    EXPECT_FALSE(report.isModal());
    // The file has no tables either, so the standard records are findings too.
    const std::vector<std::string> errors = rowsOf(report, "auditErrors");
    EXPECT_THAT(errors, Contains("AcDbLine(1F) | Identifiant 1F | Déjà utilisé | Nouvel identifiant"));
    EXPECT_THAT(errors, Contains("AcDbTextStyleTableRecord | Standard | Introuvable | Valeurs par défaut"));
    // Each finding counts as fixed, so both numbers of the summary equal the number of rows in the
    // error list.
    EXPECT_THAT(
        rowsOf(report, "auditSummary"),
        Contains(FormatText("Errors found: %d, fixed: %d", int(errors.size()), int(errors.size())).toStdString()));
    // Both lines are kept, because one of them gets a new handle instead of being dropped.
    EXPECT_EQ(entities<OdDbLine>().size(), 2);

    // The drawing stays usable meanwhile, and closing the report deletes it.
    run("type _LINE 5,5 6,6\nkey Esc");
    EXPECT_EQ(entities<OdDbLine>().size(), 3);
    const QPointer<QDialog> closed = &report;
    report.close();
    // An object given to deleteLater lives until its DeferredDelete event is handled, so these
    // events are sent by hand before the pointer is checked. From here on the reference to the
    // report must not be used.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(closed.isNull());
}

TEST_F(Files, AnExportReplacesOnlyTheLastExtension)
{
    // The folder has an extension as well, so a replacement that looked for the first dot or the
    // first .dwg would show. Of a.b.dXf only the last part goes, whatever its case.
    QDir().mkdir(scratch("old.dwg"));
    run("save $SCRATCH/old.dwg/a.b.dXf");
    EXPECT_EQ(document().proposedExportPath(".pdf"), scratch("old.dwg/a.b.pdf"));
}

TEST_F(Files, IfcProductsGoToTheLayersThatTheOptionsName)
{
    app();
    // From here on ThreeProducts answers for IFC files, so the result depends on the path and the
    // settings, not on real IFC data. The capitals in house.IFC also check that the extension is
    // recognised in either case.
    odrxDynamicLinker().setModuleTable({OdRxModuleEntry::of<ThreeProducts>(kIfcImportModule)});
    const auto opened = [&] {
        // Closing first makes each call import the file anew, under the settings of that moment.
        run("close\nopen $SCRATCH/house.IFC");
        QStringList found;
        for (const auto& entity : entities())
            found += entity->dxfName() + ' ' + entity->layer();
        return found.join(", ");
    };

    // The type names the layer, without characters such as the colon in the first one. A product
    // with no type, or with one of which nothing is left, as "?", falls back on its own name.
    EXPECT_EQ(opened(), "INSERT Béton20, INSERT Fenêtre, INSERT Porte");
    // The settings add up from step to step. Without object types the layers are named after the
    // products, and exploding puts the line of each block in place of its reference. With IFC
    // layers off as well, everything lies on layer 0.
    app().settings().ifcLayersByObjectType.set(false);
    app().settings().ifcExplode.set(true);
    EXPECT_EQ(opened(), "LINE Mur, LINE Fenêtre, LINE Porte");
    app().settings().ifcLayers.set(false);
    EXPECT_EQ(opened(), "LINE 0, LINE 0, LINE 0");

    EXPECT_THAT(tryRun({"open $SCRATCH/bad.ifc"}), Contains("box: Bad file\\nNo header"));
    // The failed import adds no document, so the last house.IFC is still the only one.
    EXPECT_EQ(app().documents().size(), 1u);
}

TEST_F(Files, ADamagedIfcFileOpensWithWhatCanBeReadAndTheConsoleNamesWhatIsLost)
{
    // Two variables are needed because replace() changes the array it is called on, and each
    // damage has to start from the good file.
    QByteArray lostBox = ifcBoxesFile(), lostShape = lostBox;
    // The semicolon ends the statement too early, which spoils one line and the one box it
    // describes. The other four boxes still open.
    writeWholeFile(scratch("boxes.ifc"), lostBox.replace("'Box 1',$,$,", "'Box 1',$,$;"));
    EXPECT_THAT(run("open $SCRATCH/boxes.ifc"),
                Contains("console: Fichier IFC endommagé : 1 ligne(s) illisible(s), 1 objet(s) IFC laissé(s) de côté : "
                         "IfcBuildingElementProxy_113"));
    EXPECT_EQ(entities<OdDbBlockReference>().size(), 4u);

    // The control character spoils a line on which all five boxes depend. With nothing left to
    // show, the file is refused instead of opening as an empty drawing.
    writeWholeFile(scratch("shapeless.ifc"), lostShape.replace("(#8,$,#9,", "(#8,$,#9\x02"));
    EXPECT_THAT(tryRun({"open $SCRATCH/shapeless.ifc"}),
                Contains("box: Bad file\\nAucun objet du fichier IFC n'a pu être lu : 1 ligne(s) illisible(s), 5 "
                         "objet(s) IFC laissé(s) de côté."));
    EXPECT_EQ(app().documents().size(), 2u);
}

TEST_F(Files, AStartAndDrawingFilesLoadNeitherTheIfcNorTheDgnLibraries)
{
    REQUIRE_SAMPLES();
    run("open $SAMPLES/dwg/libredwg/example_2000.dwg\nopen $SAMPLES/dxf/ezdxf/text.dxf");
    // On Linux this lists the files mapped into the running process, so a loaded library appears
    // by name. The check for libQt6Widgets proves that the list was really read; an empty one
    // would pass the checks below it.
    const QString loaded = fileContents("/proc/self/maps");
    ASSERT_TRUE(loaded.contains("libQt6Widgets"));
    for (const char* library : {"libgdal", "libIfcPlusPlus", "libTessarIfcReader", "libTessarDgnReader"})
        EXPECT_FALSE(loaded.contains(library)) << library;
}

namespace {

struct SaveRow {
    int row;
    OdDbFileFormat format;
};

/// The save list, row by row, as the file that each row writes must say. Rows 30 and 31 write the version that the
/// drawing was read in.
const SaveRow kSaveRows[] = {
    {1, {OdDb::kDxf, OdDb::kR2018}},  {2, {OdDb::kDxf, OdDb::kR2013}},  {3, {OdDb::kDxf, OdDb::kR2010}},
    {4, {OdDb::kDxf, OdDb::kR2007}},  {5, {OdDb::kDxf, OdDb::kR2004}},  {6, {OdDb::kDxf, OdDb::kR2000}},
    {7, {OdDb::kDxf, OdDb::kR14}},    {8, {OdDb::kDxf, OdDb::kR13}},    {9, {OdDb::kDxf, OdDb::kR12}},
    {10, {OdDb::kDxf, OdDb::kR10}},   {11, {OdDb::kDxf, OdDb::kR9}},    {12, {OdDb::kDxb, OdDb::kR2013}},
    {13, {OdDb::kDxb, OdDb::kR2010}}, {14, {OdDb::kDxb, OdDb::kR2007}}, {15, {OdDb::kDxb, OdDb::kR2004}},
    {16, {OdDb::kDxb, OdDb::kR2000}}, {17, {OdDb::kDxb, OdDb::kR14}},   {18, {OdDb::kDxb, OdDb::kR13}},
    {19, {OdDb::kDxb, OdDb::kR12}},   {20, {OdDb::kDxb, OdDb::kR10}},   {21, {OdDb::kDwg, OdDb::kR2018}},
    {22, {OdDb::kDwg, OdDb::kR2013}}, {23, {OdDb::kDwg, OdDb::kR2010}}, {24, {OdDb::kDwg, OdDb::kR2007}},
    {25, {OdDb::kDwg, OdDb::kR2004}}, {26, {OdDb::kDwg, OdDb::kR2000}}, {27, {OdDb::kDwg, OdDb::kR14}},
    {28, {OdDb::kDwg, OdDb::kR13}},   {29, {OdDb::kDwg, OdDb::kR12}},   {30, {OdDb::kDwg, OdDb::kR2000}},
    {31, {OdDb::kDwg, OdDb::kR2000}},
};

// Rows 12 to 20, the kDxb ones, share the extension of the rows before them. Rows 30 and 31 hold
// DWG data under extensions of their own.
QString extensionOf(int row)
{
    return row <= 20 ? "dxf" : row <= 29 ? "dwg" : row == 30 ? "tig" : "dsf";
}

} // namespace

TEST_F(Files, EveryRowOfTheSaveListWritesWhatItNames)
{
    REQUIRE_SAMPLES();
    run("open $SAMPLES/dwg/libredwg/example_2000.dwg");
    const OdGeExtents3d original = drawnExtents(database());
    QStringList dxfAudits;
    QStringList dwgFiles;
    for (const auto& [row, format] : kSaveRows) {
        SCOPED_TRACE(row);
        const QString path = scratch(QString("row%1.%2").arg(row).arg(extensionOf(row)));
        const QStringList printed = tryRun({QString("save %1 %2").arg(path).arg(row)});
        ASSERT_TRUE(QFile::exists(path)) << qPrintable(printed.join('\n'));
        const OdDbDatabasePtr saved = readDrawingFile(path).database;
        EXPECT_EQ(saved->originalFormat(), format);
        const OdGeExtents3d extents = drawnExtents(*saved);
        // The tolerance grows with the drawing: a diagonal of 1000 lets each corner be off by
        // 0.001.
        EXPECT_LE(extents.min.distanceTo(original.min), 1e-6 * original.diagonal().length());
        EXPECT_LE(extents.max.distanceTo(original.max), 1e-6 * original.diagonal().length());
        // Every row that is not kDwg goes to the DXF audit, with a dash before its path. Of the
        // DWG rows, the R12 one is left out of the second reader's list, so it has only the checks
        // above.
        if (format.type != OdDb::kDwg)
            dxfAudits << "-" << path;
        else if (format.version >= OdDb::kR13)
            dwgFiles << path;
    }

    // Anything the audit prints counts as a finding. The pattern further down lets through only
    // one message, and only for rows 8 and 18, the two R13 rows in this list.
    const ToolResult audit = runReader("audit_dxf.py", dxfAudits);
    EXPECT_EQ(audit.exitCode, 0) << qPrintable(audit.errors);
    // R13 names an owner only among the reactors, where ezdxf does not look for that of a record in a dictionary.
    EXPECT_EQ(
        QString(audit.output).remove(QRegularExpression(".*row1?8.dxf: Fixed invalid owner handle in XRECORD.*\n")),
        "");
    const ToolResult read = runReader("read_dwg.mjs", QStringList("libredwg") + dwgFiles);
    EXPECT_EQ(read.exitCode, 0) << qPrintable(read.errors.right(500));
    // The reader must report an empty failure once for each file, so a file that it skipped shows
    // up as a wrong count.
    EXPECT_EQ(read.output.count("\"failure\":\"\""), dwgFiles.size()) << qPrintable(read.output);
}

TEST_F(Files, TheSavedFileIsWhatItsNameSaysWhateverTypeIsChosen)
{
    run("type _LINE 0,0 10,0\nkey Esc");
    using enum OdDb::SaveType;
    using enum OdDb::DwgVersion;
    // A name without an extension takes the chosen row's; an extension of the other family takes that family, in the
    // chosen version or the nearest one it has; any other keeps the chosen row.
    static constexpr std::array names = {"plan", "plan.dxf", "plan.DWG", "plan.tig", "plan.bak"};
    // The formats stand in the order of the names above: the third, for example, is what plan.DWG
    // must contain when this row is chosen.
    struct Case {
        int row;
        const char* rowExtension;
        std::array<OdDbFileFormat, names.size()> saved;
    };
    // Rows 11 and 20 show the nearest version at work: for R9 and R10 the DWG names get R12, the
    // oldest DWG version in the save list. The other rows keep their version when the family
    // changes, as row 5 does with R2004.
    const Case cases[] = {
        {1, "dxf", {{{kDxf, kR2018}, {kDxf, kR2018}, {kDwg, kR2018}, {kDwg, kR2018}, {kDxf, kR2018}}}},
        {5, "dxf", {{{kDxf, kR2004}, {kDxf, kR2004}, {kDwg, kR2004}, {kDwg, kR2004}, {kDxf, kR2004}}}},
        {11, "dxf", {{{kDxf, kR9}, {kDxf, kR9}, {kDwg, kR12}, {kDwg, kR12}, {kDxf, kR9}}}},
        {12, "dxf", {{{kDxb, kR2013}, {kDxb, kR2013}, {kDwg, kR2013}, {kDwg, kR2013}, {kDxb, kR2013}}}},
        {20, "dxf", {{{kDxb, kR10}, {kDxb, kR10}, {kDwg, kR12}, {kDwg, kR12}, {kDxb, kR10}}}},
        {21, "dwg", {{{kDwg, kR2018}, {kDxf, kR2018}, {kDwg, kR2018}, {kDwg, kR2018}, {kDwg, kR2018}}}},
        {26, "dwg", {{{kDwg, kR2000}, {kDxf, kR2000}, {kDwg, kR2000}, {kDwg, kR2000}, {kDwg, kR2000}}}},
        {29, "dwg", {{{kDwg, kR12}, {kDxf, kR12}, {kDwg, kR12}, {kDwg, kR12}, {kDwg, kR12}}}},
        // A new drawing counts as read in the newest version.
        {30, "tig", {{{kDwg, kR2018}, {kDxf, kR2018}, {kDwg, kR2018}, {kDwg, kR2018}, {kDwg, kR2018}}}},
    };
    for (const Case& chosen : cases) {
        for (std::size_t column = 0; column < names.size(); ++column) {
            const QString typed = scratch(names[column]);
            // The command gets the bare name as typed, but the file is looked for with the
            // extension of the row: row 30 must turn plan into plan.tig.
            const QString path = column == 0 ? typed + '.' + chosen.rowExtension : typed;
            SCOPED_TRACE(qPrintable(QString("row %1, %2").arg(chosen.row).arg(QFileInfo(path).fileName())));
            // The same names return for each row. A file left by an earlier row would satisfy the
            // existence check even if this save wrote nothing.
            QFile::remove(path);
            run({QString("save %1 %2").arg(typed).arg(chosen.row)});
            ASSERT_TRUE(QFile::exists(path));
            EXPECT_EQ(readDrawingFile(path).database->originalFormat(), chosen.saved[column]);
        }
    }
}
