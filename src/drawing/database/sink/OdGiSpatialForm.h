// For a drawable that shows a flat symbol from straight above, and its real shape from anywhere else. Its
// `subWorldDraw` draws the symbol. The display caches both, which it cannot do for what `subViewportDraw` draws.
#pragma once

class OdGiWorldDraw;

class OdGiSpatialForm {
public:
    /// Among the attributes of such a drawable, so that no other is asked for its class.
    static constexpr int kDrawableHasSpatialForm = 512;

    virtual void drawSpatialForm(OdGiWorldDraw& sink) const = 0;

protected:
    ~OdGiSpatialForm() = default;
};
