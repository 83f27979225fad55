/*
 * Covers a site picture's way from base64 text to a raster image in the drawing. Callers pick a
 * free path, write the decoded bytes there, and only then insert, because the insertion reads the
 * picture back from its file. The path kept in the definition is relative when the picture lies
 * beside the drawing, so the two can be moved together.
 */
#include "solarsite/site/SitePictures.h"

#include "drawing/database/OdDbDatabase.h"
#include "drawing/database/tables/OdDbBlockTableRecord.h"
#include "drawing/entities/images/OdDbRasterImage.h"
#include "drawing/entities/images/OdDbRasterImageDef.h"
#include "drawing/entities/images/OdDbRasterVariables.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>
// A C library whose header does not say so.
extern "C" {
#include <b64/cdecode.h>
}

namespace {

constexpr int kMillimetres = 1;

} // namespace

QString firstFreePicturePath(const QString& folder, const QString& prefix, const QString& extension)
{
    for (int number = 1;; ++number) {
        const QString path = QDir(folder).filePath(QString("%1%2%3").arg(prefix).arg(number).arg(extension));
        if (!QFileInfo::exists(path))
            return path;
    }
}

QByteArray decodeBase64(const QByteArray& text)
{
    // Four characters carry three bytes, and four bytes are kept spare: 8 characters reserve 10
    // bytes and decode to at most 6. The truncation below drops the rest, which was never
    // initialised.
    QByteArray bytes(text.size() * 3 / 4 + 4, Qt::Uninitialized);
    base64_decodestate state;
    base64_init_decodestate(&state);
    const int length = base64_decode_block(text.constData(), int(text.size()), bytes.data(), &state);
    bytes.truncate(length);
    return bytes;
}

QString storedPicturePath(const QString& picturePath, const QString& folder)
{
    const QFileInfo picture(picturePath);
    // Comparing QFileInfo objects compares the folders themselves rather than their spelling.
    if (!folder.isEmpty() && QFileInfo(picture.absolutePath()) == QFileInfo(folder))
        return "./" + picture.fileName();
    return picture.absoluteFilePath();
}

QString drawingFolder(const OdDbDatabase& database)
{
    return database.filename().isEmpty() ? QString() : QFileInfo(database.filename()).absolutePath();
}

OdDbObjectId insertPicture(OdDbDatabase& database, OdDbObjectId space, const PicturePlacement& placement)
{
    QImageReader reader(placement.path);
    // The format is taken from the bytes, so a JPEG under a ".png" name can still be read.
    reader.setDecideFormatFromContent(true);
    const QImage picture = reader.read();
    const OdDbObjectId definition = OdDbRasterImageDef::findOrAdd(
        database, placement.name, storedPicturePath(placement.path, drawingFolder(database)), picture);
    // A scale other than 0 means the drawing already has a unit, and its frame and quality
    // settings are then left alone too.
    if (OdDbRasterVariables::of(database).userScale == 0) {
        auto& variables = OdDbRasterVariables::openForWrite(database)->edit();
        variables.userScale = kMillimetres;
        variables.imageFrame = 1;
        variables.imageQuality = 1;
    }
    const auto image = OdDbRasterImage::createObject();
    image->setDatabaseDefaults(database);
    image->setImageDefId(definition);
    const OdDbObjectId id = space.safeOpen<OdDbBlockTableRecord>()->appendOdDbEntity(image);
    // The two vectors are the whole edges of the picture in drawing units, not the size of one
    // pixel; with no Y or X part respectively, the image stands unrotated.
    image->setOrientation(placement.lowerLeft, {placement.width, 0, 0}, {0, placement.height, 0});
    auto& data = image->edit();
    data.isShown = true;
    data.isShownUnaligned = true;
    data.brightness = 50;
    data.contrast = 50;
    data.isTransparent = placement.isTransparent;
    return id;
}
