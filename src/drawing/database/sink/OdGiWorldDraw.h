// The one drawing sink. A drawable describes itself to it once, and the screen, the printer, PDF, extents, picking
// and snapping are its consumers, so they cannot disagree.
#pragma once

#include "drawing/database/sink/OdGiPrimitives.h"

class OdDbBlockTableRecord;
class OdGiDrawable;

/// What a drawable may know of the view, in `subViewportDraw`. In the coordinates that the drawable draws in.
class OdGiViewport {
public:
    virtual ~OdGiViewport() = default;
    /// Towards the eye.
    virtual OdGeVector3d viewDirection() const = 0;
    virtual OdGeVector3d upVector() const = 0;
    /// The length that one pixel covers at that point.
    virtual double pixelSize(const OdGePoint3d& point) const = 0;
    /// The length that the view's height covers at its target.
    virtual double fieldHeight() const = 0;
    /// False only when nothing of the box can be seen.
    virtual bool mayShow(const OdGeExtents3d& box) const = 0;
};

class OdGiWorldDraw {
public:
    /// The sink keeps to the limit of nesting, so that a block that holds itself ends.
    static constexpr int kMaxNesting = 64;

    virtual ~OdGiWorldDraw() = default;

    /// Those of the drawable, to begin with. It may change them between primitives.
    OdGiTraits& traits() { return m_traits; }
    /// The drawing being shown, also for drawables that are in none. Null when there is none at all.
    const OdDbDatabase* database() const { return m_database; }
    /// The layout being shown or plotted. A drawable that asks must have kDrawableRegenDraw.
    virtual OdDbObjectId layoutId() const;
    /// How far a flattened curve may stray. Asking tells a cache to draw the drawable again after a deep zoom.
    /// 0 when the consumer has no scale: choose by the curve's size.
    virtual double deviation() { return 0; }
    virtual bool isPlotting() const { return false; }
    /// True when only extents are wanted, so that costly detail inside an outline can be left out.
    virtual bool isMeasuring() const { return false; }

    /// The linetype runs on through the vertices.
    virtual void polyline(std::span<const OdGePoint3d> points, bool isClosed = false) = 0;
    /// Separate segments, two points each.
    virtual void lines(std::span<const OdGePoint3d> ends);
    virtual void arc(const OdGiArc& arc) = 0;
    /// Without end on one side, or on both. It has no extents.
    virtual void ray(const OdGePoint3d& base, const OdGeVector3d& direction, bool isBothWays) = 0;
    /// Dots of one pixel.
    virtual void points(std::span<const OdGePoint3d> points) = 0;
    virtual void pointBatch(const std::shared_ptr<const OdGiPointBatch>& batch);
    /// A flat area, filled in every render mode: what lies inside an odd number of the loops.
    virtual void fill(std::span<const OdGePoint3dArray> loops) = 0;
    /// The same in the colour of the background, hiding what was drawn before.
    virtual void mask(std::span<const OdGePoint3dArray> loops) = 0;
    virtual void band(const OdGiBand& band);
    virtual void shell(const OdGiShell& shell) = 0;
    virtual void text(const OdGiText& text) = 0;
    virtual void image(const OdGiImage& image) = 0;

    virtual void pushTransform(const OdGeMatrix3d& matrix) = 0;
    virtual void popTransform() = 0;
    virtual void pushClip(const OdGiClip& clip) = 0;
    virtual void popClip() = 0;

    /// Another drawable, with its own traits: "by block" and layer "0" there mean the current ones.
    virtual void draw(const OdGiDrawable& drawable);
    /// The entities of a block in their draw order, as `draw` does. `placement` starts from the block's own
    /// coordinates, so it includes the shift by the base point. Attribute definitions show only if they are constant.
    virtual void block(OdDbObjectId blockId, const OdGeMatrix3d& placement);

    void line(const OdGePoint3d& start, const OdGePoint3d& end);
    void circle(const OdGePoint3d& center, double radius, const OdGeVector3d& normal = OdGeVector3d::kZAxis);
    void polygon(OdGePoint3dArray outline);

protected:
    explicit OdGiWorldDraw(const OdDbDatabase* database) : m_database(database) {}

    OdGiTraits m_traits;

private:
    const OdDbDatabase* m_database;
    int m_nesting = 0;
    OdDbObjectIdArray m_openBlocks;
};

/// Keeps a transform on the sink for as long as it lives.
class OdGiTransformScope {
public:
    OdGiTransformScope(OdGiWorldDraw& sink, const OdGeMatrix3d& matrix) : m_sink(sink) { sink.pushTransform(matrix); }
    OdGiTransformScope(const OdGiTransformScope&) = delete;
    ~OdGiTransformScope() { m_sink.popTransform(); }

private:
    OdGiWorldDraw& m_sink;
};
