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
    if (options.format.type == OdDb::kDwg)
        return writeDwg(database, options);
    if (!isLegacyVersion(options.format.version))
        return writeDxf(database, options);

    // The conversion works on a copy, so that the drawing keeps what the file cannot.
    const LegacyDrawing legacy = legacyCopyOf(
        readDrawing(writeDwg(database, {{OdDb::kDwg, OdDb::kLatest}}).bytes).database, options.format.version);
    DrawingWriteResult written = writeDxf(*legacy.database, options);
    written.losses = legacy.notes + written.losses;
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
