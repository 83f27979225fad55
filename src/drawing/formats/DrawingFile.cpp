#include "drawing/formats/DrawingFile.h"

#include "drawing/database/files/WholeFile.h"
#include "drawing/entities/StandardClasses.h"
#include "drawing/formats/dwg/DwgFile.h"
#include "drawing/formats/dxf/Dxf.h"
#include "drawing/formats/dxf/DxfTagReader.h"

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
    return writeDxf(database, options);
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
