/*
 * Each command collects its input first, from a dialog, a selection or a file prompt, and then
 * hands the drawing database to a routine that lays out, erases, numbers or counts modules.
 * Cancelling the layout, numbering or file dialog returns before that routine is reached.
 */
#include "solar/commands/LayoutCommands.h"

#include "commands/framework/CTsCommandCommon.h"
#include "drawing/entities/polylines/OdDbPolyline.h"
#include "solar/BillOfMaterials.h"
#include "solar/dialogs/CTsSolarCalepinageDialog.h"
#include "solar/dialogs/CTsSolarCalepinageNumeroteDialog.h"
#include "solar/dialogs/CTsSolarStringParcoursDialog.h"
#include "solar/dialogs/ContourPicker.h"
#include "solar/layout/PlacementSteps.h"
#include "toolkit/dialogs/FileDialogs.h"

#include <QDesktopServices>
#include <QUrl>

void TsCmd::CTsSolarCalepinage::run(CTsCommandCommon& command)
{
    CTsSolarCalepinageDialog dialog(command);
    // The layout is built from the dialog's widgets and from the settings that OK has just stored,
    // so it is taken after acceptance and while the dialog still exists.
    if (dialog.exec() == QDialog::Accepted)
        dialog.layoutToRun().Run(command.database());
}

void TsCmd::CTsSolarCalepinageErase::run(CTsCommandCommon& command)
{
    for (const auto& contour : selectContours(command).entities<OdDbPolyline>())
        EraseModulesInContour(command.database(), *contour);
}

void TsCmd::CTsSolarCalepinageNumerote::run(CTsCommandCommon& command)
{
    CTsSolarCalepinageNumeroteDialog dialog;
    if (dialog.exec() != QDialog::Accepted)
        return;
    const OdDbSelectionSet contours = selectContours(command);
    if (contours.isEmpty())
        return;
    // An empty field in the dialog falls back to the command line. The question stands outside the
    // loop, so it is asked once however many contours were selected.
    const QString firstLabel =
        dialog.firstNumber().isEmpty() ? command.io().getString("Entrez le numéro de départ : ") : dialog.firstNumber();
    for (const auto& contour : contours.entities<OdDbPolyline>())
        NumberModulesInContour(command.database(), *contour, firstLabel, dialog.order());
}

void TsCmd::CTsSolarCalepinageBom::run(CTsCommandCommon& command)
{
    const QString& drawing = command.database().filename();
    // A drawing without a file name gets an empty proposal.
    const QString proposal = drawing.isEmpty() ? QString() : withExtension(drawing, "_BOM.xlsx");
    const auto file = ShowSaveFileDialog({"Excel File (*.xlsx *.xls)", "All Files (*)"}, {}, {proposal});
    if (!file)
        return;
    writeBillOfMaterials(countModulesByType(command.database()), file->path);
    QDesktopServices::openUrl(QUrl::fromLocalFile(file->path));
}

void TsCmd::CTsSolarStringParcours::run(CTsCommandCommon& command)
{
    CTsSolarStringParcoursDialog(command).exec();
}
