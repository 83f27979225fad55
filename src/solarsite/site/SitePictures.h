// Pictures of the site that are written next to the drawing and placed in it as raster images: the first free
// number for a file, the decoding of a picture sent as base64, and the insertion of an image at a rectangle.
#pragma once

#include "drawing/database/OdDbObjectId.h"
#include "drawing/geometry/OdGePoint.h"

#include <QByteArray>
#include <QString>

class OdDbDatabase;

/// "IMAGE_3.png" in that folder: the smallest number from 1 for which no file of that name exists.
QString firstFreePicturePath(const QString& folder, const QString& prefix, const QString& extension);
/// The standard alphabet; other characters, such as line breaks, are passed over.
QByteArray decodeBase64(const QByteArray& text);
/// "./IMAGE_1.png" for a picture in the drawing's folder, else the absolute path.
QString storedPicturePath(const QString& picturePath, const QString& drawingFolder);
/// The folder of a saved drawing, or empty.
QString drawingFolder(const OdDbDatabase& database);

struct PicturePlacement {
    /// The picture's file, and the name of its definition in the drawing.
    QString path;
    QString name;
    /// Drawing units.
    OdGePoint3d lowerLeft;
    double width = 0;
    double height = 0;
    bool isTransparent = false;
};

/// In the block, with the definition of that name (made when missing), shown with brightness and contrast at 50.
/// The image settings of the drawing become millimetres when they had no unit.
OdDbObjectId insertPicture(OdDbDatabase& database, OdDbObjectId space, const PicturePlacement& placement);
