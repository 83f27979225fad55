/*
 * Asks for outlines, converts heights from the settings, and files entities on their layers. The
 * outlines come back outside the drawing, and the caller appends them. Boxes depend on the corner
 * order that the rectangle is drawn with: corner 1 lies along the first side and corner 3 across
 * the width.
 */
#include "solar/commands/SiteOutlines.h"

#include "commands/draw/PlanePolyline.h"
#include "commands/draw/PolylineInput.h"
#include "commands/framework/CTsCommandCommon.h"
#include "commands/framework/RectangleInclineTracker.h"
#include "drawing/entities/solids/OdDb3dSolid.h"

OdSmartPtr<OdDbPolyline> askRectangle(CTsCommandCommon& command, const QString& widthPrompt)
{
    OdDbUserIO& io = command.io();
    // With ortho on, the second point would be held to the axes, and a slanted side could not be
    // drawn.
    command.EnableOrtho(false);
    const OdGePoint3d first = io.getPoint("Spécifiez le premier point:");
    const OdGePoint3d second = io.getPoint("Spécifiez le second point:", kRubberBand);
    const auto rectangle = newPolylineThrough(command, first);
    TsCmd::RectangleInclineTracker tracker(rectangle, first, second);
    // The returned point is not used: the tracker holds the rectangle and shapes it while the user
    // moves.
    io.getPoint(widthPrompt, 0, &tracker);
    // These corners are the two ends of the width, so they coincide when the width is zero.
    if (rectangle->getPoint2dAt(0).isEqualTo(rectangle->getPoint2dAt(3)))
        throw OdError(eDegenerateGeometry, "La longueur et la largeur du rectangle doivent être positives.");
    // Heights count from the ground, whatever the points were snapped to.
    if (rectangle->normal().isEqualTo(OdGeVector3d::kZAxis))
        rectangle->setElevation(0);
    return rectangle;
}

OdSmartPtr<OdDbPolyline> askPolygon(CTsCommandCommon& command)
{
    return askPolyline(command, "Spécifiez le point de départ");
}

double volumeHeight(const SolarSetting<double>& metres)
{
    const double height = metres.read() * kMillimetresPerMetre;
    // NaN fails the first test and infinity the second. A setting of 3.5 comes out as 3500.
    if (!(height > 0 && std::isfinite(height)))
        throw OdError(eInvalidInput, "La hauteur donnée dans les paramètres SUNPLOTLT doit être positive.");
    return height;
}

void appendOnLayer(CTsCommandCommon& command, const OdDbEntityPtr& entity, const SolarLayer& layer)
{
    entity->setLayer(layer.in(command.database()));
    command.Append(entity);
}

void appendVolume(CTsCommandCommon& command, const OdDbEntityPtr& volume)
{
    appendOnLayer(command, volume, SolarLayers::kVolumes);
    // Repeated for each volume, because CTsSolar3D may have thawed the layer in the meantime. It
    // follows the append, which creates the layer if need be.
    SetLayerFrozen(command.database(), SolarLayers::kVolumes.name, true);
}

void appendBox(CTsCommandCommon& command, const OdDbPolyline& rectangle, double bottom, double height, int colorIndex)
{
    const OdGePoint3dArray corners = rectangle.points();
    const OdGeVector3d length = corners[1] - corners[0];
    const OdGeVector3d width = corners[3] - corners[0];
    const OdGeVector3d up = rectangle.normal();
    // The box is created centred on the origin, so its target is the middle of the diagonal,
    // raised by the bottom and half the height: a bottom of 6000 and a height of 1000 give 6500.
    const OdGePoint3d centre = corners[0].midpointTo(corners[2]) + up * (bottom + height / 2);

    const auto box = command.NewEntity<OdDb3dSolid>();
    box->createBox(length.length(), width.length(), height);
    // The cross product completes a right-handed frame. Whether it points along the width or
    // against it makes no difference to a centred box.
    box->transformBy(OdGeMatrix3d::coordSystem(centre, length.normal(), up.crossProduct(length.normal()), up));
    box->setColorIndex(colorIndex);
    appendVolume(command, box);
}
