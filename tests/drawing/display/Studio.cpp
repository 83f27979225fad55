/*
 * Sets up a drawing, a device and a camera, and gives tests short ways to fill the drawing and
 * read the picture. The helpers for single kinds of entity build one and hand it to `add`, which
 * sets the colour and appends it to a block. Reading goes through `colourAt`, which draws a new
 * frame at each call, so edits need no explicit refresh.
 */
#include "Studio.h"

#include "drawing/database/NewDrawing.h"
#include "drawing/entities/StandardClasses.h"
#include "drawing/entities/curves/OdDbCircle.h"
#include "drawing/entities/curves/OdDbLine.h"

ODRX_DEFINE(Figure, OdDbEntity, {.name = "TestFigure", .dxfName = "TESTFIGURE"})

OdGePoint3dArray rectangle(double left, double bottom, double right, double top, double z)
{
    return {{left, bottom, z}, {right, bottom, z}, {right, top, z}, {left, top, z}};
}

// A face is given as its number of corners followed by their indices. Counting up from -1 and then
// overwriting the first entry gives 4, 0, 1, 2, 3 for four corners.
void drawFace(OdGiWorldDraw& sink, const OdGePoint3dArray& corners)
{
    std::vector<int32_t> face(corners.size() + 1);
    std::iota(face.begin(), face.end(), -1);
    face[0] = int32_t(corners.size());
    sink.shell({corners, face});
}

// Reads the pixels as one run of 32-bit values, so the picture must be in a 32-bit format. The
// match is exact, alpha included: blended edge pixels do not count.
int countOf(const QImage& picture, QRgb colour)
{
    const auto* pixels = reinterpret_cast<const QRgb*>(picture.constBits());
    return int(std::count(pixels, pixels + picture.width() * picture.height(), colour));
}

// Pictures of unequal size differ wholly, giving 1. Otherwise a pixel counts when its red, green
// and blue differences add up to more than 24: 8 + 8 + 8 does not count, 9 + 8 + 8 does. Alpha is
// ignored.
double differenceOf(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return 1;
    int differing = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            differing +=
                std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q)) > 24;
        }
    }
    return double(differing) / (a.width() * a.height());
}

// The order matters: classes are registered before a drawing is made, the device needs the
// drawing, and the camera needs the device.
Studio::Studio(OdGsDevice::Driver driver) : m_driver(driver)
{
    registerStandardClasses();
    database = createDrawing();
    showLayout({200, 100});
    lookAt({100, 50, 0}, 100);
}

// Has to be called again once `database` is replaced, and before `lookAt`, since a camera set on
// the old device goes with it.
void Studio::showLayout(const QSize& size)
{
    device = std::make_unique<OdGsLayoutHelper>(*database, m_driver);
    device->onSize(size);
}

void Studio::lookAt(const OdGePoint3d& target, double fieldHeight, const OdGeVector3d& from)
{
    // Seen from straight above, Z would run along the line of sight and could not serve as the up
    // direction, so Y takes its place.
    const OdGeVector3d up = from == OdGeVector3d::kZAxis ? OdGeVector3d::kYAxis : OdGeVector3d::kZAxis;
    view().setView(target + from, target, up, 0, fieldHeight);
}

OdDbObjectId Studio::add(const OdDbEntityPtr& entity, QRgb colour, OdDbObjectId block)
{
    // Black can still be asked for, as `kBlack` carries its alpha and is not 0.
    if (colour)
        entity->setColor(OdCmEntityColor::fromRgb(colour));
    return (block ? block : database->getModelSpaceId()).safeOpen<OdDbBlockTableRecord>()->appendOdDbEntity(entity);
}

// The function is kept and runs when frames are drawn, so whatever it captures by reference has to
// outlive them.
OdDbObjectId Studio::addFigure(std::function<void(OdGiWorldDraw&)> draw, QRgb colour, OdDbObjectId block)
{
    const auto figure = Figure::createObject();
    figure->world = std::move(draw);
    return add(figure, colour, block);
}

OdDbObjectId Studio::addLine(const OdGePoint3d& from, const OdGePoint3d& to, QRgb colour, OdDbObjectId block)
{
    const auto line = OdDbLine::createObject();
    line->setStartPoint(from);
    line->setEndPoint(to);
    return add(line, colour, block);
}

OdDbObjectId Studio::addCircle(const OdGePoint3d& centre, double radius, QRgb colour)
{
    const auto circle = OdDbCircle::createObject();
    circle->setCenter(centre);
    circle->setRadius(radius);
    return add(circle, colour);
}

OdDbObjectId Studio::addSquare(const OdGePoint2d& centre, QRgb colour, OdDbObjectId block)
{
    const OdGePoint3dArray square = rectangle(centre.x - 5, centre.y - 5, centre.x + 5, centre.y + 5);
    return addFigure([square](OdGiWorldDraw& sink) { sink.polygon(square); }, colour, block);
}

OdDbObjectId Studio::addReference(OdDbObjectId definition, const OdGePoint3d& position, OdDbObjectId block)
{
    const auto reference = OdDbBlockReference::createObject();
    reference->setBlockTableRecord(definition);
    reference->setPosition(position);
    return add(reference, 0, block);
}

// A layer that already has this name is reused and its colour overwritten.
OdDbObjectId Studio::newLayer(const QString& name, QRgb colour)
{
    const OdDbObjectId id = database->findOrAddSymbol(OdDb::kLayerTable, name);
    editLayer(id).color = OdCmEntityColor::fromRgb(colour);
    return id;
}

// The point must fall within the picture. Fractions are cut off, so at one unit to a pixel y =
// 10.5 maps to 89.5 and reads row 89, through whose middle it runs.
QRgb Studio::colourAt(const OdGePoint3d& point) const
{
    const QImage picture = device->frame();
    const QPointF pixel = view().worldToDevice(point);
    return picture.pixel(int(pixel.x()), int(pixel.y()));
}
