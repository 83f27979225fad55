/*
 * Chooses a reader by the ending of the path, without regard to case, and turns failures into
 * messages. An import module reports failure through its status, for which `importFile` shows a
 * message and returns an empty result; exceptions are caught in `OpenFile`. The caller therefore
 * has to test the result for a database. `recover` has no effect on DGN and IFC files.
 */
#include "app/files/OpenFile.h"

#include "app/CTessarIVApp.h"
#include "app/dialogs/CAuditDlg.h"
#include "app/files/IfcTransformation.h"
#include "drawing/database/runtime/OdError.h"
#include "drawing/formats/ImportModule.h"
#include "toolkit/dialogs/MessageBox.h"
#include "toolkit/dialogs/WaitCursor.h"

namespace {

QString describeFailure(const ImportResult& result)
{
    const char* const text = result.status == ImportResult::kEncrypted     ? "The file is encrypted"
                             : result.status == ImportResult::kBadFile     ? "Bad file"
                             : result.status == ImportResult::kBadDatabase ? "Bad database"
                                                                           : "Unknown import error";
    return result.cause.isEmpty() ? text : text + ('\n' + result.cause);
}

/// Without a database after a failure, which has been reported under that title.
ImportResult importFile(const char* moduleName, const QString& path, const QString& title)
{
    // The lambda ends the wait cursor's scope before an error box can open.
    ImportResult result = [&] {
        const WaitCursor waitCursor;
        // The cast to a reference throws `std::bad_cast` when the module is of another kind, and
        // `OpenFile` reports that like other exceptions.
        return dynamic_cast<ImportModule&>(odrxDynamicLinker().loadModule(moduleName)).import(path);
    }();
    // A success that comes without a database counts as a failure too, and is described as an
    // unknown import error.
    if (result.status != ImportResult::kSuccess || !result.database) {
        ShowErrorBox(describeFailure(result), title);
        return {};
    }
    result.database->setFilename(path);
    return result;
}

DrawingReadResult importDgn(const QString& path)
{
    const ImportResult result = importFile(kDgnImportModule, path, "DGN import");
    return {result.database, result.warnings};
}

DrawingReadResult importIfc(const QString& path)
{
    theApp().ShowMessageBarText(FormatText("Lecture du fichier IFC : %s", path));
    const ImportResult result = importFile(kIfcImportModule, path, "IFC import");
    if (result.database)
        transformIfcDrawing(result);
    return {result.database, result.warnings};
}

DrawingReadResult readFile(const QString& path, bool recover)
{
    const WaitCursor waitCursor;
    DrawingReadResult result = readDrawingFile(path, {.recover = recover});
    if (recover)
        CAuditDlg::showReport(path, result);
    return result;
}

void reportFailure(const QString& path, const QString& cause)
{
    ShowErrorBox(FormatText("Impossible d'ouvrir %s\n%s", path, cause));
}

} // namespace

QStringList openFileFilters()
{
    QStringList filters{"DWG files (*.dwg)", "DXF files (*.dxf)"};
    if (odrxDynamicLinker().hasModule(kDgnImportModule))
        filters += "DGN files (*.dgn)";
    // IFC depends on the edition as well as on the module.
    if (theApp().edition().ifcImport && odrxDynamicLinker().hasModule(kIfcImportModule))
        filters += "IFC files (*.ifc)";
    return filters += "All Files (*.*)";
}

DrawingReadResult OpenFile(const QString& path, bool recover)
{
    theApp().SetStatusText(CTessarIVApp::Translate("Chargement ..."));
    try {
        if (path.endsWith(".dgn", Qt::CaseInsensitive))
            return importDgn(path);
        if (path.endsWith(".ifc", Qt::CaseInsensitive))
            return importIfc(path);
        return readFile(path, recover);
    } catch (const OdError& error) {
        // A user break is not reported, but the result is still without a database.
        if (error.code() != eUserBreak)
            reportFailure(path, error.description());
    } catch (const std::exception& error) {
        reportFailure(path, failureText(error));
    }
    return {};
}
