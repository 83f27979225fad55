// What the text exports share: the selection (that made before the command, else asked for), a name proposed after the
// drawing's, the save dialog, and the closing message. Each export gives its prompt and its lines.
#pragma once

#include "drawing/editor/selection/OdDbSelectionSet.h"

#include <QByteArray>
#include <QString>

#include <functional>

class CTsCommandCommon;

struct ExportRoad {
    QString prompt;
    /// On the console when the selection is empty.
    QString nothingFound;
    /// The whole text of the file, with "\n" line ends; the file has a carriage return before each, as text files here
    /// always have.
    std::function<QByteArray(const OdDbSelectionSet&)> lines;
};

void runExportRoad(CTsCommandCommon& command, const ExportRoad& road);

/// The lines of an export, each with a carriage return before its "\n", through a temporary beside `path`. Throws
/// eFileWriteError, and then leaves an old file as it was.
void writeExportFile(const QString& path, QByteArray lines);

/// The drawing's path cut before the first dot of its file name, with ".csv"; just ".csv" for a drawing never saved.
QString proposedExportName(const QString& drawingPath);

/// printf, always with "." as decimal mark.
[[gnu::format(printf, 1, 2)]] QByteArray exportLine(const char* format, ...);
