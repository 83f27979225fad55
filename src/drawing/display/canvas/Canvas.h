// Where a drawing ends up once its traits are resolved, its blocks placed, its curves flattened, its dashes cut and
// all of it projected: the screen, a sheet of paper, or the test of a selection. `SceneRenderer` feeds them all, so
// they cannot disagree.
//
// Points are in device units, X to the right and Y downwards, with the depth in Z. They never lie far outside the
// rectangle that was asked for. Calls come in draw order.
#pragma once

#include "drawing/display/canvas/Colours.h"
#include "drawing/display/canvas/Loops.h"

#include <functional>

class OdDbObjectId;
class Projection;
class QImage;
class QRectF;
class QTransform;
struct OdGiText;

struct Pen {
    QRgb colour = 0;
    /// In device units; 0 is the thinnest line that the device draws.
    double width = 0;
};

struct ColouredPoint {
    OdGePoint3d position;
    QRgb colour = 0;
};

/// A letter of a parallel view, wholly in sight, as a canvas may keep it: the same shape under the same axes is the
/// same picture, moved.
struct PlacedLetter {
    /// Its shape, which lives as long as the program.
    const void* shape = nullptr;
    /// Where the letter's own origin and axes fall on the device.
    OdGePoint3d origin;
    OdGeVector3d xAxis;
    OdGeVector3d yAxis;
    /// The shortest step along its outline, in its own units.
    double step = 0;
};

enum class FillKind {
    /// By the even-odd rule; it stays visible however thin it gets.
    Area,
    /// By the even-odd rule, and not a hair more: wipeouts, the sheet.
    Mask,
    /// A letter, by the winding rule.
    Glyph,
};

class Canvas {
public:
    virtual ~Canvas() = default;

    /// A single point is a dot. A closed line repeats its first point.
    virtual void polyline(std::span<const OdGePoint3d> points, const Pen& pen) = 0;
    virtual void fill(const Loops& loops, QRgb colour, FillKind kind) = 0;
    /// A filled letter. `outline` gives its loops, which a canvas that kept its look need not ask for.
    virtual void letter(const PlacedLetter& /*letter*/, QRgb colour, const std::function<const Loops&()>& outline)
    {
        fill(outline(), colour, FillKind::Glyph);
    }
    /// A face or a piece of a gradient: the colours of the corners run into each other.
    virtual void triangle(const ColouredPoint& a, const ColouredPoint& b, const ColouredPoint& c) = 0;
    virtual void dots(std::span<const ColouredPoint> centres, double size) = 0;
    /// The part of a picture that lies within the loops.
    virtual void image(const Loops& loops, const QImage& picture, const QTransform& pictureToDevice, int alpha) = 0;

    /// Keeps what follows within the loops too, until `popClip`.
    virtual void pushClip(const Loops& loops) = 0;
    virtual void popClip() = 0;

    /// What follows covers what came before, and stays within the rectangle. With `hidesByDepth`, nearer things hide
    /// farther ones inside it; without, later things cover earlier ones.
    virtual void beginView(const QRectF& /*rectangle*/, bool /*hidesByDepth*/) {}
    /// How the view that begins next shows the world on the device.
    virtual void setViewProjection(const Projection& /*worldToDevice*/) {}

    // For a canvas that keeps the structure of the drawing.
    /// What follows is drawn by that entity, until it is left. Those of a block are entered inside their reference.
    virtual void enterEntity(const OdDbObjectId& /*id*/, const OdGeMatrix3d& /*toWorld*/) {}
    virtual void leaveEntity() {}
    virtual void setLayer(const OdDbObjectId& /*layerId*/) {}
    /// Offers a text as such; the projection starts from its glyph space. If it is declined, its glyphs follow.
    virtual bool text(const OdGiText& /*text*/, const Projection& /*toDevice*/, QRgb /*colour*/) { return false; }
    /// Whether curves that lie within a box of the device are to be drawn as finely as the device shows them. A canvas
    /// that only tells where things lie may want them fine only where that could change what it tells.
    virtual bool needsDetailIn(const OdGeExtents2d& /*box*/) const { return true; }
};
