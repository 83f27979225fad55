// The bill of materials, read back by another program.
#include "program/ProgramTest.h"

#include <QFileDialog>
#include <gmock/gmock.h>

namespace {

/// Row 3 of the sheet "Strings": the type, the quantity and the unit.
QString firstRowOf(const QString& workbook)
{
    const char* script = "import openpyxl, sys\n"
                         "sheet = openpyxl.load_workbook(sys.argv[1])['Strings']\n"
                         "print(sheet['B2'].value, sheet['C3'].value, sheet['D3'].value, sheet['E3'].value)\n";
    const ToolResult read = runTool("/usr/bin/python3", {"-c", script, workbook});
    EXPECT_EQ(read.exitCode, 0) << read.errors.toStdString();
    return read.output.trimmed();
}

class BillOfMaterials : public ProgramTest {
protected:
    BillOfMaterials() { run("new\ntype _TSSOLARTOITURERECTANGLE 0,0 20000,0 0,10000"); }

    /// The name that the save dialog proposes, before it is given that answer.
    QString proposalAnswered(const QString& answer)
    {
        QString proposed;
        run({"type _TSSOLARCALEPINAGEBOM",
             [&] {
                 if (auto* dialog = qobject_cast<QFileDialog*>(&topWindow()))
                     proposed = QFileInfo(dialog->selectedFiles().value(0)).fileName();
             },
             answer});
        return proposed;
    }
};

} // namespace

TEST_F(BillOfMaterials, CountsTheModulesByTypeUnderTheDrawingsName)
{
    run("save $SCRATCH/Site.DWG");
    EXPECT_EQ(proposalAnswered("file $SCRATCH/Site_BOM.xlsx"), "Site_BOM.xlsx");
    EXPECT_EQ(firstRowOf(scratch("Site_BOM.xlsx")), "Désignation M410 85 u");

    // A name of another kind is not proposed in place of the drawing itself.
    run("save $SCRATCH/Site.dxf 1");
    EXPECT_EQ(proposalAnswered("key Esc"), "Site_BOM.xlsx");
}

TEST_F(BillOfMaterials, AFailedSaveIsReported)
{
    const QStringList printed = run("type _TSSOLARCALEPINAGEBOM\nfile $SCRATCH/missing/bom.xlsx");
    EXPECT_FALSE(printed.filter("missing/bom.xlsx").isEmpty()) << printed.join('\n').toStdString();
    EXPECT_FALSE(QFileInfo::exists(scratch("missing/bom.xlsx")));
}
