// Something that can be drawn: an entity, or a passing figure such as the UCS icon.
#pragma once

class OdGiViewport;
class OdGiWorldDraw;
struct OdGiTraits;

class OdGiDrawable {
public:
    enum Attribute {
        kDrawableNone = 0,
        kDrawableIsInvisible = 16,
        /// Left out when its block is drawn through a reference, as attribute definitions are.
        kDrawableIsHiddenInBlocks = 32,
        /// Its world drawing depends on the layout shown, and is not kept from one layout to another.
        kDrawableRegenDraw = 256,
    };

    /// Sets the traits that it starts with, and returns its attributes.
    virtual int subSetAttributes(OdGiTraits&) const { return kDrawableNone; }
    /// Draws what is the same in every view, which is cached. Returns false if `subViewportDraw` has more.
    virtual bool subWorldDraw(OdGiWorldDraw& sink) const = 0;
    /// Draws what depends on the view, whenever the camera has moved.
    virtual void subViewportDraw(OdGiWorldDraw&, const OdGiViewport&) const {}

protected:
    ~OdGiDrawable() = default;
};
