// The sink of the display: it takes down what a drawable draws, as primitives for the cache.
#pragma once

#include "drawing/database/sink/OdGiWorldDraw.h"
#include "drawing/display/scene/Primitive.h"

class OdGsModel;

// The base is private, so that only the two static functions can hand a recorder to a drawable as
// its sink. They make one for each call, and it is spent once `record` has moved the node out.
class Recorder final : private OdGiWorldDraw {
public:
    /// `id` is the drawable's, if it has one. A `deviation` of 0 lets it choose. One that fails keeps what it drew.
    static SceneNode recordWorld(OdGsModel& model, const OdGiDrawable& drawable, OdDbObjectId id, double deviation = 0);
    // Takes down the part that depends on the view. The node has a null id, and it goes back to
    // the caller without entering a scene.
    static SceneNode recordViewport(OdGsModel& model, const OdGiDrawable& drawable, const OdGiViewport& viewport,
                                    double deviation);

private:
    // `clip` is null for one that could not be used; such an entry only keeps the calls of
    // `pushClip` and `popClip` paired. `boundsBefore` holds the bounds of the node from outside
    // the clip.
    struct OpenClip {
        Primitive::Boxed<OdGiClip> clip;
        OdGeExtents3d boundsBefore;
    };

    Recorder(OdGsModel& model, OdDbObjectId id, double deviation);
    // Defined in the source file, so it can be used only there.
    template <class Draw>
    SceneNode record(const OdGiDrawable& drawable, Draw draw);

    OdDbObjectId layoutId() const override;
    double deviation() override;
    bool isPlotting() const override;
    void polyline(std::span<const OdGePoint3d> points, bool isClosed) override;
    void lines(std::span<const OdGePoint3d> ends) override;
    void arc(const OdGiArc& arc) override;
    void ray(const OdGePoint3d& base, const OdGeVector3d& direction, bool isBothWays) override;
    void points(std::span<const OdGePoint3d> points) override;
    void pointBatch(const std::shared_ptr<const OdGiPointBatch>& batch) override;
    void fill(std::span<const OdGePoint3dArray> loops) override { addFill(loops, false); }
    void mask(std::span<const OdGePoint3dArray> loops) override { addFill(loops, true); }
    void band(const OdGiBand& band) override;
    void shell(const OdGiShell& shell) override;
    void text(const OdGiText& text) override;
    void image(const OdGiImage& image) override;
    void pushTransform(const OdGeMatrix3d& matrix) override;
    void popTransform() override;
    void pushClip(const OdGiClip& clip) override;
    void popClip() override;
    void block(OdDbObjectId blockId, const OdGeMatrix3d& placement) override;

    // The reference points into `m_transforms`, so it must not be kept across `pushTransform` or
    // `popTransform`.
    const OdGeMatrix3d& transform() const;
    /// Empty if any of them cannot be drawn.
    OdGePoint3dArray transformed(std::span<const OdGePoint3d> points, bool repeatsFirst = false) const;
    void addFill(std::span<const OdGePoint3dArray> loops, bool isMask);
    template <class Shape>
    void add(const OdGeExtents3d& bounds, Shape&& shape);

    OdGsModel& m_model;
    SceneNode m_node;
    // In the units of the block, before any pushed transform; `deviation()` converts it.
    double m_deviation;
    bool m_wasAskedDeviation = false;
    // Mutable because `layoutId` and `isPlotting` are const and yet have to note the question.
    mutable bool m_wasAskedPurpose = false;
    std::vector<OdGeMatrix3d> m_transforms;
    // Innermost last. Unusable clips count towards the greatest depth too.
    std::vector<OpenClip> m_clips;
};
