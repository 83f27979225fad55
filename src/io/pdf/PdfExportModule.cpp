/*
 * Registers a command handler that gathers the databases of all open documents and the current
 * selection, then runs the export dialog modally on the given document.
 */
#include "io/pdf/PdfExportModule.h"

#include "app/CTessarIVApp.h"
#include "app/CTessarIVDoc.h"
#include "app/ShellExtensions.h"
#include "drawing/editor/commands/OdEdCommandContext.h"
#include "io/pdf/CExport2PDFDialog.h"
#include "toolkit/dialogs/MessageBox.h"

namespace {

void exportPdf(CTessarIVDoc& document)
{
    std::vector<OdDbDatabase*> drawings;
    for (CTessarIVDoc* open : theApp().documents())
        drawings.push_back(&open->database());
    const OdDbObjectIdArray selection = document.GetCommandContext().workingSelectionSet().objectIdArray();
    CExport2PDFDialog dialog(document.database(), std::move(drawings), selection, frontWindow());
    dialog.setOutputFile(document.proposedExportPath(".pdf"));
    dialog.exec();
    // Runs however the dialog was closed, as an export can change the page set-up of layouts.
    document.UpdateAllViews();
}

} // namespace

void PdfExportModule::initApp()
{
    theApp().extensions().commandHandlers[ID_FILE_EXPORT_PDF] = exportPdf;
}
