#include "drawing/formats/DrawingFile.h"

#include "drawing/database/OdDbHeaderVariables.h"
#include "drawing/database/files/AttachedFiles.h"
#include "drawing/database/files/WholeFile.h"
#include "drawing/database/views/OdDbVisualStyle.h"
#include "drawing/entities/StandardClasses.h"
#include "drawing/entities/annotation/OdDbLeader.h"
#include "drawing/formats/dwg/DwgFile.h"
#include "drawing/formats/dxf/Dxf.h"
#include "drawing/formats/dxf/DxfTagReader.h"
#include "drawing/formats/legacy/LegacyDrawing.h"

#include <QDir>
#include <QFileInfo>

namespace {

/// The newest DWG leaves a leader's annotation size to be worked out from its note, which cannot always give it
/// (a note read from DXF may not say its size): older files store it, so the copy takes it from the drawing.
void keepWhatTheNewestDwgLeavesOut(const OdDbDatabase& database, const OdDbDatabase& copy)
{
    for (OdDbObjectId id : copy.liveObjects()) {
        const auto leader = id.open<OdDbLeader>();
        if (!leader)
            continue;
        const auto original = database.getOdDbObjectId(id.handle()).open<OdDbLeader>();
        if (original && original->data().annotationSize != leader->data().annotationSize)
            id.safeOpenForWrite<OdDbLeader>()->edit().annotationSize = original->data().annotationSize;
    }
}

/// What the drawing sets, that a file of that version has no place for, when it is not what a reader of the file
/// would take anyway.
QStringList unheldVariables(const OdDbHeaderVariables& header, OdDb::DwgVersion version)
{
    if (version >= OdDb::kR2004 || header.xclipframe == OdDbHeaderVariables{}.xclipframe)
        return {};
    return {QString("XCLIPFRAME (%1) n'est pas enregistré avant 2004 : les cadres de découpe des blocs s'y "
                    "afficheront")
                .arg(header.xclipframe)};
}

DrawingWriteResult writeInVersion(OdDbDatabase& database, const DrawingWriteOptions& options)
{
    const OdDbFileFormat& format = options.format;
    const auto write = [&](OdDbDatabase& drawing) {
        return format.type == OdDb::kDwg ? writeDwg(drawing, options) : writeDxf(drawing, options);
    };
    // No DWG writer reaches before R11: that refuses before anything is copied.
    if (!mayNeedLegacyCopy(format.version) || (format.type == OdDb::kDwg && format.version < OdDb::kR12))
        return write(database);
    if (!needsLegacyCopy(database, format)) {
        DrawingWriteResult written = write(database);
        if (isLegacyVersion(format.version))
            written.losses = legacyLossesOf(database, format) + written.losses;
        return written;
    }

    // The conversion works on a copy, so that the drawing keeps what the file cannot.
    // What the copy leaves out is lost too.
    const DrawingWriteResult copied = writeDwg(database, {{OdDb::kDwg, OdDb::kLatest}});
    const OdDbDatabasePtr copy = readDrawing(copied.bytes).database;
    keepWhatTheNewestDwgLeavesOut(database, *copy);
    const LegacyDrawing legacy = legacyCopyOf(copy, format);
    DrawingWriteResult written = write(*legacy.database);
    written.losses = copied.losses + legacy.notes + written.losses;
    written.losses.removeDuplicates();
    return written;
}

} // namespace

bool isIndexedColorSeen(const OdDbObject& object)
{
    return !object.isKindOf(OdDbVisualStyle::desc());
}

DrawingReadResult readDrawing(QByteArrayView bytes, const QString& path, const DrawingReadOptions& options)
{
    registerStandardClasses();
    if (looksLikeDwg(bytes))
        return readDwg(bytes, path, options);
    if (looksLikeDxf(bytes) || (options.recover && path.endsWith(".dxf", Qt::CaseInsensitive)))
        return readDxf(bytes, path, options);
    throw OdError(eUnsupportedFileFormat,
                  bytes.empty() ? "Le fichier est vide" : "Ce fichier n'est un dessin ni DWG ni DXF");
}

DrawingReadResult readDrawingFile(const QString& path, const DrawingReadOptions& options)
{
    return readDrawing(readWholeFile(path), QFileInfo(path).absoluteFilePath(), options);
}

DrawingWriteResult writeDrawing(OdDbDatabase& database, const DrawingWriteOptions& options)
{
    registerStandardClasses();
    database.flushChanges();
    DrawingWriteResult written = writeInVersion(database, options);
    written.losses += unheldVariables(database.header(), options.format.version);
    return written;
}

QStringList saveDrawingFile(OdDbDatabase& database, const QString& path, const DrawingWriteOptions& options)
{
    const QString oldName = database.filename();
    const QString newName = QFileInfo(path).absoluteFilePath();
    const QString oldFolder = attachedFilesFolder(database);
    const QString newFolder = QFileInfo(newName).absolutePath();
    // The drawing lives in the new folder from here on, so that what it shows is looked for from there.
    database.setFilename(newName);
    OdDbAttachedFilesMove moved;
    DrawingWriteResult written;
    try {
        if (!oldFolder.isEmpty() && QDir(oldFolder) != QDir(newFolder))
            moved = moveAttachedFiles(database, oldFolder, newFolder);
        written = writeDrawing(database, options);
        writeWholeFile(path, written.bytes);
    } catch (...) {
        restoreAttachedFiles(database, moved);
        database.setFilename(oldName);
        throw;
    }
    database.setCurrentFormat(options.format);
    database.markSaved();
    for (const QString& lost : moved.notFound)
        written.losses << QString("Fichier joint introuvable depuis %1, son chemin relatif reste %2")
                              .arg(QDir::toNativeSeparators(oldFolder), lost);
    return written.losses;
}
