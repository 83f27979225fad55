// The message that the map page sends when the user captures a view: the view's corners, its size in pixels, and the
// aerial and parcel pictures as base64 PNG. The pictures are written next to the drawing and placed at their UTM
// position, in millimetres.
#pragma once

#include "drawing/database/OdDbObjectId.h"

#include <QByteArray>
#include <QString>

#include <optional>

class OdDbDatabase;

struct MapCaptureMessage {
    bool origin = false;
    double southWestLat = 0;
    double southWestLng = 0;
    double northEastLat = 0;
    double northEastLng = 0;
    /// Pixels.
    double width = 0;
    double height = 0;
    bool hasParcel = false;
    QByteArray mapPicture;
    QByteArray parcelPicture;
};

/// Nothing, and the reason, unless it has four corners, a size and a map picture.
std::optional<MapCaptureMessage> readMapCaptureMessage(const QString& message, QString& reason);

struct MapCapture {
    OdDbObjectId mapImage;
    /// Null when the page sent no parcels.
    OdDbObjectId parcelImage;
    double centreLat = 0;
    double centreLng = 0;
};

/// Writes "IMAGE_n.png" (and "PARCEL_n.png") in the drawing's folder and inserts them in the block. Throws OdError
/// with a message for the user when the drawing was never saved or a file cannot be written; nothing is then inserted.
MapCapture insertMapCapture(OdDbDatabase& database, OdDbObjectId space, const MapCaptureMessage& message);
