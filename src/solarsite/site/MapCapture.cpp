/*
 * Turns one message of the map page into pictures placed in the drawing, in two steps. The first
 * parses the JSON and checks it without touching the drawing, giving either a filled message or a
 * French reason for the user. The second projects the two corners to UTM, writes the PNG files
 * through the helpers of SitePictures and inserts them on the same rectangle. The pixel size is
 * checked in the first step, but the size in the drawing comes from the corners alone.
 */
#include "solarsite/site/MapCapture.h"

#include "app/geometry/LatLonToUtm.h"
#include "drawing/database/OdDbDatabase.h"
#include "drawing/database/files/WholeFile.h"
#include "drawing/database/runtime/OdError.h"
#include "solarsite/site/SitePictures.h"

#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

constexpr double kMillimetresPerMetre = 1000;

/// What a page may put before the picture's base64.
QByteArray base64Of(const QJsonValue& value)
{
    // A missing key or a value that is no string converts to an empty text, which the caller can
    // test with isEmpty().
    QByteArray text = value.toString().toLatin1();
    // "data:image/png;base64,iVBO" becomes "iVBO". Without a comma indexOf gives -1, so mid(0)
    // keeps the whole text.
    if (text.startsWith("data:"))
        text = text.mid(text.indexOf(',') + 1);
    return text;
}

struct WrittenPicture {
    QString path;
    QString name;
};

// The free number is sought for each prefix on its own, so a map "IMAGE_4" can go with a parcel
// picture "PARCEL_2".
WrittenPicture writePicture(const QString& folder, const QString& prefix, const QByteArray& base64)
{
    const QString path = firstFreePicturePath(folder, prefix, ".png");
    try {
        writeWholeFile(path, decodeBase64(base64));
    } catch (const OdError& error) {
        throw OdError(
            eFileWriteError,
            QString("Erreur : Impossible d'ouvrir le fichier de sortie : %1.\n%2").arg(path, error.description()));
    }
    // The name without its extension, "IMAGE_4", becomes the name of the image definition in the
    // drawing.
    return {path, QFileInfo(path).completeBaseName()};
}

} // namespace

std::optional<MapCaptureMessage> readMapCaptureMessage(const QString& message, QString& reason)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(message.toUtf8(), &error);
    if (!document.isObject()) {
        reason = "Message de la carte illisible : " + error.errorString();
        return std::nullopt;
    }
    const QJsonObject object = document.object();
    // Stores the value under the key or sets the reason. The calls below are chained with ||, so
    // the first missing key ends the chain and is the one that the reason names.
    const auto number = [&](const char* key, double& value) {
        if (!object.value(key).isDouble()) {
            reason = QString("Message de la carte sans « %1 »").arg(key);
            return false;
        }
        value = object.value(key).toDouble();
        return true;
    };
    MapCaptureMessage read;
    read.origin = object.value("origineCheckbox").toBool();
    if (!number("southWestLat", read.southWestLat) || !number("southWestLng", read.southWestLng) ||
        !number("northEastLat", read.northEastLat) || !number("northEastLng", read.northEastLng) ||
        !number("x", read.width) || !number("y", read.height))
        return std::nullopt;
    // The corners must be in strict order, which also refuses a view across the 180° meridian:
    // there the eastern longitude is the smaller number.
    if (read.width <= 0 || read.height <= 0 || read.northEastLat <= read.southWestLat ||
        read.northEastLng <= read.southWestLng) {
        reason = "La vue capturée n'a pas d'étendue";
        return std::nullopt;
    }
    read.mapPicture = base64Of(object.value("imageBase64_Image"));
    if (read.mapPicture.isEmpty()) {
        reason = "Message de la carte sans « imageBase64_Image »";
        return std::nullopt;
    }
    // Both the flag and the key are needed, since the page may send one without the other.
    read.hasParcel = object.value("parcelLayerIsAdded").toBool() && object.contains("imageBase64_Parcel");
    read.parcelPicture = base64Of(object.value("imageBase64_Parcel"));
    return read;
}

MapCapture insertMapCapture(OdDbDatabase& database, OdDbObjectId space, const MapCaptureMessage& message)
{
    const QString folder = drawingFolder(database);
    if (folder.isEmpty())
        throw OdError(eInvalidInput, "Enregistrer votre dessin avant.");

    // Both corners in the zone of the south-west one, or a site across a zone border is hundreds of kilometres wide.
    const UtmPosition southWest = LatLonToUtm(message.southWestLat, message.southWestLng);
    const UtmPosition northEast = LatLonToUtm(message.northEastLat, message.northEastLng, southWest.zone);
    const OdGePoint3d lowerLeft(southWest.easting * kMillimetresPerMetre, southWest.northing * kMillimetresPerMetre, 0);
    const double width = (northEast.easting - southWest.easting) * kMillimetresPerMetre;
    const double height = (northEast.northing - southWest.northing) * kMillimetresPerMetre;

    // Both files first, so that a failed write leaves the drawing as it was.
    const WrittenPicture map = writePicture(folder, "IMAGE_", message.mapPicture);
    const std::optional<WrittenPicture> parcel =
        message.hasParcel ? std::optional(writePicture(folder, "PARCEL_", message.parcelPicture)) : std::nullopt;

    MapCapture capture;
    // The map goes in first and opaque, then the parcels on the same rectangle and transparent, so
    // that the map shows through them.
    capture.mapImage = insertPicture(database, space, {map.path, map.name, lowerLeft, width, height, false});
    if (parcel)
        capture.parcelImage =
            insertPicture(database, space, {parcel->path, parcel->name, lowerLeft, width, height, true});
    // The centre is the mean of the corners in degrees, not the middle of the UTM rectangle.
    capture.centreLat = (message.southWestLat + message.northEastLat) / 2;
    capture.centreLng = (message.southWestLng + message.northEastLng) / 2;
    return capture;
}
