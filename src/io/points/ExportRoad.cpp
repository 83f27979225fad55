/*
 * Takes a text export from the selection to its closing message. runExportRoad() ends early on an
 * empty selection or a cancelled dialog, and asks the export for its text once a path is chosen.
 * Building and writing share one try block, so an OdError from either ends in the error box
 * instead of the closing message.
 */
#include "io/points/ExportRoad.h"

#include "app/text/FormatText.h"
#include "commands/framework/CTsCommandCommon.h"
#include "drawing/database/files/WholeFile.h"
#include "drawing/database/runtime/OdError.h"
#include "toolkit/dialogs/FileDialogs.h"
#include "toolkit/dialogs/MessageBox.h"

#include <QFileInfo>

#include <cstdarg>

QByteArray exportLine(const char* format, ...)
{
    va_list values;
    va_start(values, format);
    const QString line = QString::vasprintf(format, values);
    va_end(values);
    return line.toLatin1();
}

QString proposedExportName(const QString& drawingPath)
{
    const QString name = QFileInfo(drawingPath).fileName();
    if (!name.contains('.'))
        return ".csv";
    // The dot is looked for in the file name alone, so one in a folder name cuts nothing:
    // "/a.b/plan.v2.dwg" has its name at 5 and the dot at 4 within it, which gives
    // "/a.b/plan.csv".
    const qsizetype nameStart = drawingPath.size() - name.size();
    return drawingPath.left(nameStart + name.indexOf('.')) + ".csv";
}

void writeExportFile(const QString& path, QByteArray lines)
{
    // Expects bare "\n" ends; a line that already ended in "\r\n" would get a second carriage
    // return.
    writeWholeFile(path, lines.replace("\n", "\r\n"));
}

void runExportRoad(CTsCommandCommon& command, const ExportRoad& road)
{
    OdDbSelectionSet selection = command.GetWorkingSelectionSet();
    if (selection.isEmpty()) {
        selection = command.Select(road.prompt);
        if (selection.isEmpty())
            return command.Print(road.nothingFound);
    }

    // A name typed without an extension gets ".xls", as it always has; the text is the same.
    const auto chosen = ShowSaveFileDialog({"csv File (*.csv)", "All Files (*)"}, {},
                                           {proposedExportName(command.database().filename())}, {}, ".xls");
    if (!chosen)
        return;
    try {
        writeExportFile(chosen->path, road.lines(selection));
    } catch (const OdError& error) {
        return ShowErrorBox(FormatText("The file %s is open\nImpossible to write informations", chosen->path) + "\n\n" +
                            error.description());
    }
    ShowMessageBox(FormatText("%s\nCréé", chosen->path));
}
