// Plays cached geometry onto a canvas, for one view: it finds what is in sight, places blocks, resolves traits, and
// leaves out what is too small to be seen. The screen, plots and selections all go through it.
#pragma once

#include "drawing/display/render/MeshPainter.h"
#include "drawing/display/scene/Scene.h"

class OdGiDrawable;

class SceneRenderer {
public:
    /// The camera's field lies on `viewRect`, of which `window` is wanted.
    SceneRenderer(OdGsModel& model, Canvas& canvas, const OdGsCamera& camera, const QRectF& viewRect,
                  const QRectF& window, RenderOptions options);
    SceneRenderer(const SceneRenderer&) = delete;

    const ViewVolume& volume() const { return m_volume; }
    /// By its edges, which stay exact wherever they lie.
    void setWindow(const OdGeExtents2d& window);

    void drawScene(Scene& scene);
    /// Some nodes of a scene, as if transformed.
    void drawNodes(Scene& scene, std::span<SceneNode* const> nodes, const OdGeMatrix3d& transform = {});
    /// Something that is not in the cache.
    void drawTemporary(const OdGiDrawable& drawable);
    /// Whether its layers let anything of it show.
    bool shows(const SceneNode& node) { return firstColourOf(node, m_resolver.outermost(), 0).has_value(); }

private:
    /// The space or block being drawn.
    struct Stage {
        Projector projector;
        OdGeMatrix3d toWorld;
        const ResolvedTraits& block;
        int nesting = 0;
    };
    /// The primitive being drawn.
    struct Brush {
        const Stage& stage;
        const ResolvedTraits& traits;
        Pen pen;
        /// The stage's units to one of the dash pattern; 0 without dashes.
        double dashScale;
        /// Device units to one of the stage's.
        double scale;
        bool isInView;
    };

    Stage outermostStage(const OdGeMatrix3d& transform);
    void fitDepthTo(const OdGeExtents3d& box);
    OdGeMatrix3d eyeAxesIn(const Stage& stage) const;
    void drawNode(const Stage& stage, Scene& scene, SceneNode& node, bool isInView);
    SceneNode recordViewDependent(const Stage& stage, const OdGiDrawable& drawable);
    std::span<const Primitive> shownPrimitives(const Stage& stage, const SceneNode& node) const;
    void drawPrimitives(const Stage& stage, const SceneNode& node, bool isInView);
    std::optional<QRgb> firstColourOf(const SceneNode& node, const ResolvedTraits& block, int nesting);
    void restyle(ResolvedTraits& traits) const;

    void draw(const Brush& brush, const Primitive::Polyline& polyline);
    void draw(const Brush& brush, const Primitive::Lines& lines);
    void draw(const Brush& brush, const Primitive::Dots& dots);
    void draw(const Brush& brush, const OdGiArc& arc);
    void draw(const Brush& brush, const Primitive::Ray& ray);
    void draw(const Brush& brush, const Primitive::Fill& fill);
    void draw(const Brush& brush, const Primitive::Band& band);
    void draw(const Brush& brush, const Mesh& mesh);
    void draw(const Brush& brush, const Primitive::Text& text);
    void draw(const Brush& brush, const OdGiImage& image);
    void draw(const Brush& brush, const Primitive::Cloud& cloud);
    void draw(const Brush& brush, const Primitive::Reference& reference);
    void draw(const Brush& brush, const OdGiClip& clip);
    void draw(const Brush& brush, const Primitive::EndOfClip& end);
    template <class Shape>
    void draw(const Brush& brush, const Primitive::Boxed<Shape>& shape)
    {
        draw(brush, *shape);
    }
    void measure(std::span<const OdGePoint3d> points);
    void stroke(const Brush& brush, std::span<const OdGePoint3d> points);

    OdGsModel& m_model;
    Canvas& m_canvas;
    OdGsCamera m_camera;
    OdGeMatrix3d m_eyeToWorld;
    RenderOptions m_options;
    TraitResolver m_resolver;
    MeshPainter m_meshPainter;
    ViewVolume m_volume;
    OdDbObjectId m_canvasLayer;
    Projector::Workspace m_workspace;
    std::vector<double> m_distances;
    std::vector<ColouredPoint> m_dots;
};
