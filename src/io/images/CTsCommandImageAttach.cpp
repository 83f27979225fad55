/*
 * Attaches a picture: the user picks a file and settles the options, the command reads the
 * picture, finds or adds its definition, and builds an image entity. One closure lays the image
 * out from the current origin, scale and angle; it runs once at the start and again whenever a
 * prompt changes one of them. The entity joins the drawing only after the last prompt.
 */
#include "io/images/CTsCommandImageAttach.h"

#include "app/text/FormatText.h"
#include "commands/framework/CTsCommandCommon.h"
#include "drawing/database/objects/NamedEntries.h"
#include "drawing/editor/input/OdEdInputExceptions.h"
#include "drawing/editor/trackers/OdEdInputTracker.h"
#include "drawing/entities/images/OdDbRasterImage.h"
#include "drawing/entities/images/OdDbRasterImageDef.h"
#include "drawing/entities/images/OdDbRasterVariables.h"
#include "drawing/geometry/OdGeMatrix3d.h"
#include "io/images/ImageAttachDialog.h"
#include "toolkit/dialogs/FileDialogs.h"
#include "toolkit/dialogs/MessageBox.h"

#include <QDir>
#include <QFileInfo>

#include <cmath>

namespace {

/// Drawing units (millimetres) per pixel at scale 1: a pixel of 72 to the inch.
constexpr double kPixelSize = 0.3527800490596893;

/// Another file's definition of the same name would show the wrong picture.
bool isOfOtherFile(const OdDbDatabase& database, const QString& name, const QString& storedPath)
{
    // The paths are compared as stored, so the same file saved once as relative and once as
    // absolute counts as two.
    const auto definition = findNamedEntry(database, OdDbRasterImageDef::kDictionary, name).open<OdDbRasterImageDef>();
    return definition && definition->sourceFileName() != storedPath;
}

QString storedPathOf(const OdDbDatabase& database, const QString& path, bool isRelative)
{
    if (!isRelative)
        return path;
    // For a file on another drive Qt returns an absolute path, and the original is kept. For a
    // drawing in D:/a, the picture D:/a/img/x.png is stored as img/x.png.
    const QString relative = QFileInfo(database.filename()).absoluteDir().relativeFilePath(path);
    return QDir::isRelativePath(relative) ? relative : path;
}

/// The sides of the picture, turned by the angle in the plane of the UCS.
struct Sides {
    OdGeVector3d width;
    OdGeVector3d height;
};

Sides sidesOf(const CTsCommandCommon& command, const OdGeVector2d& pixels, double scale, double angle)
{
    // The angle is in radians. The height is built from the normal and the width, so the two sides
    // stay at right angles in any UCS.
    const OdGeVector3d along = command.GetUcsXAxis() * std::cos(angle) + command.GetUcsYAxis() * std::sin(angle);
    const OdGeVector3d across = command.GetUcsNormal().crossProduct(along);
    // At scale 2, a picture 1000 pixels wide measures about 705.56 units.
    const double pixel = scale * kPixelSize;
    return {along * (pixels.x * pixel), across * (pixels.y * pixel)};
}

/// The prompts that the dialog left to the drawing. Each shows the picture as it would lie.
void askPlacement(CTsCommandCommon& command, const ImagePlacement& placement, OdGePoint3d& origin, double& scale,
                  double& angle, const OdDbEntityPtr& image, const std::function<void()>& place)
{
    // The answers returned by the prompts are not used. Each tracker writes into the caller's
    // variables and lays the image out again, so the last value it received is the placement.
    if (placement.picksPoint) {
        OdEdPointPreview following({image}, [&](const OdGePoint3d& point) {
            origin = point;
            place();
        });
        command.io().getPoint("Point d'insertion", kRubberBand, &following);
    }
    // The scale and the angle are measured from the last point, so it must be the origin even when
    // the dialog gave the point and no prompt asked for it.
    command.io().setLastPoint(origin);
    if (placement.asksScale) {
        OdEdRealPreview scaling({image}, [&](double value) {
            scale = value;
            place();
        });
        command.io().getReal("Specify Scale: ",
                             {.options = kFromLastPoint | kRubberBand, .defaultValue = 1.0, .tracker = &scaling});
    }
    if (placement.asksAngle) {
        OdEdRealPreview turning({image}, [&](double value) {
            angle = value;
            place();
        });
        command.io().getAngle("Specify rotation angle of Image <0>: ",
                              {.options = kFromLastPoint | kRubberBand, .defaultValue = 0.0, .tracker = &turning});
    }
}

} // namespace

QString imageDefinitionName(const OdDbDatabase& database, const QString& storedPath)
{
    const QString baseName = QFileInfo(storedPath).completeBaseName();
    QString name = baseName;
    // A definition of the same file ends the search, so its name is used again. If "plan" belongs
    // to another file, "plan (2)" is tried, then "plan (3)".
    for (int number = 2; isOfOtherFile(database, name, storedPath); ++number)
        name = QString("%1 (%2)").arg(baseName).arg(number);
    return name;
}

void TsCmd::CTsCommandImageAttach::run(CTsCommandCommon& command)
{
    command.SetPointCursor();
    ImagePlacement placement = ImagePlacement::load();
    placement.path = ShowOpenFileDialog(imageFileFilters(), "Choisir le fichier");
    if (placement.path.isEmpty())
        return;
    CTSCommandImageAttachDialog dialog(placement, frontWindow());
    if (dialog.exec() != QDialog::Accepted)
        return;
    placement = dialog.placement();

    OdDbDatabase& database = command.database();
    // A relative path starts from the drawing's folder, which an unsaved drawing lacks. This is
    // checked before anything is added to the database.
    if (placement.isRelative && database.filename().isEmpty())
        return ShowMessageBox("Vous devez sauver votre dessin pour definir un chemin relatif");
    // Read before the definition is made, so an unreadable file adds none.
    const QImage picture = OdDbRasterImageDef::readFile(placement.path);
    if (picture.isNull())
        return ShowErrorBox(FormatText("L'image %s ne peut pas être lue.", placement.path));

    const QString storedPath = storedPathOf(database, placement.path, placement.isRelative);
    const OdDbObjectId definitionId =
        OdDbRasterImageDef::findOrAdd(database, imageDefinitionName(database, storedPath), storedPath, picture);
    // A user scale of 0 is taken as not yet set. Once it has a value, later attachments leave all
    // three variables alone.
    if (const auto variables = OdDbRasterVariables::openForWrite(database); variables->data().userScale == 0) {
        variables->edit().userScale = 1;
        variables->edit().imageFrame = 1;
        variables->edit().imageQuality = 1;
    }

    const auto image = command.NewEntity<OdDbRasterImage>();
    // The definition must be set before the size in pixels is taken from the image, as the layout
    // and the clip boundary both rest on that size.
    image->setImageDefId(definitionId);
    const OdGeVector2d pixels = image->imageSize();
    double scale = placement.scale;
    // An angle still to be asked for starts at 0, matching the default of its prompt.
    double angle = placement.asksAngle ? 0 : toRadians(placement.angleDegrees);
    // The dialog's point is in UCS coordinates, while the entity is placed in world coordinates.
    OdGePoint3d origin = command.GetUcs().toWorld() * placement.point;
    // Captures by reference, so each call uses the values that the trackers have just written.
    const auto place = [&] {
        const Sides sides = sidesOf(command, pixels, scale, angle);
        image->setOrientation(origin, sides.width, sides.height);
    };
    place();
    image->edit().brightness = 50;
    image->edit().contrast = 50;
    // The whole picture in pixels, closed by repeating the first corner. Clipping to it hides
    // nothing.
    image->setClipBoundary({{0, 0}, {pixels.x, 0}, {pixels.x, pixels.y}, {0, pixels.y}, {0, 0}});

    // A cancelled prompt leaves the picture out of the drawing; its definition stays, ready for another try.
    try {
        askPlacement(command, placement, origin, scale, angle, image, place);
    } catch (const OdEdCancel&) {
        return;
    }
    image->edit().usesClip = placement.isClipped;
    command.Append(image);
}
