#include "drawing/formats/DrawingFile.h"

#include "drawing/database/files/WholeFile.h"
#include "drawing/entities/StandardClasses.h"
#include "drawing/formats/dwg/DwgFile.h"
#include "drawing/formats/dxf/Dxf.h"
#include "drawing/formats/dxf/DxfTagReader.h"
#include "drawing/formats/legacy/LegacyDrawing.h"

#include <QFileInfo>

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
    const LegacyDrawing legacy = legacyCopyOf(readDrawing(copied.bytes).database, format);
    DrawingWriteResult written = write(*legacy.database);
    written.losses = copied.losses + legacy.notes + written.losses;
    written.losses.removeDuplicates();
    return written;
}

QStringList saveDrawingFile(OdDbDatabase& database, const QString& path, const DrawingWriteOptions& options)
{
    const DrawingWriteResult written = writeDrawing(database, options);
    writeWholeFile(path, written.bytes);
    database.setFilename(QFileInfo(path).absoluteFilePath());
    database.setCurrentFormat(options.format);
    database.markSaved();
    return written.losses;
}
