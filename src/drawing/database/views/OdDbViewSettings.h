// What the tiles of model space, the floating viewports of a layout and the named views have in common.
#pragma once

#include "drawing/database/traits/OdCmColor.h"
#include "drawing/database/views/OdDbUcs.h"

class OdDbDwgFiler;
class OdDbDxfFiler;

/// A camera as drawings store it. Display coordinates have their origin at `target`, and X and Y along the screen's.
struct OdDbCamera {
    OdGePoint3d target;
    /// From the target to the eye.
    OdGeVector3d direction = OdGeVector3d::kZAxis;
    /// The middle of the view, in display coordinates.
    OdGePoint2d center;
    double height = 1;
    /// Of a floating viewport, it follows from the frame's shape.
    double width = 1;
    /// Radians: how far the picture is turned counter-clockwise.
    double twist = 0;
    double lensLength = 50;
    /// From the target, towards the eye.
    double frontClip = 0;
    double backClip = 0;
    bool isPerspective = false;
    bool isFrontClipOn = false;
    bool isBackClipOn = false;
    bool isFrontClipAtEye = true;

    bool operator==(const OdDbCamera&) const = default;
    OdGeMatrix3d displayToWorld() const;
    OdGeVector3d upVector() const { return displayToWorld().yAxis(); }
    /// The point of the world in the middle of the view.
    OdGePoint3d lookedAt() const { return displayToWorld() * center.atHeight(); }
    /// Looks from `eye` at `point`, which comes to the middle of the view. The field is kept.
    void lookAt(const OdGePoint3d& eye, const OdGePoint3d& point, const OdGeVector3d& up);

    /// The four switches as the low bits of VIEWMODE, without its bit 8.
    int viewMode() const;
    void setViewMode(int bits);

    /// As the records of the view and viewport tables hold it.
    void fileInRecord(OdDbDwgFiler& file);
    void fileLens(OdDbDxfFiler& file);
};

struct OdDbViewAppearance {
    /// 0 to 6: 2D optimized, wireframe, hidden line, flat, Gouraud, and those two with edges.
    std::uint8_t renderMode = 0;
    OdDbObjectId visualStyle;
    OdDbObjectId background;
    OdDbObjectId sun;
    bool usesDefaultLights = true;
    std::uint8_t defaultLightingType = 1;
    double brightness = 0;
    double contrast = 0;
    OdCmColor ambientColor = OdCmEntityColor::fromRgb(51, 51, 51);

    bool operator==(const OdDbViewAppearance&) const = default;
    void fileInRecord(OdDbDwgFiler& file);
    void fileStyle(OdDbDxfFiler& file);
    void fileLighting(OdDbDwgFiler& file);
    void fileLighting(OdDbDxfFiler& file);
};

struct OdDbDraftingAids {
    bool isUcsIconVisible = true;
    bool isUcsIconAtOrigin = true;
    bool followsUcs = false;
    bool isFastZoomOn = true;
    std::int16_t circleSides = 1000;
    bool isSnapOn = false;
    bool isSnapIsometric = false;
    std::int16_t snapIsoPair = 0;
    double snapAngle = 0;
    OdGePoint2d snapBase;
    OdGeVector2d snapSpacing{10, 10};
    bool isGridOn = false;
    OdGeVector2d gridSpacing{10, 10};
    /// The bits of GRIDDISPLAY.
    std::int16_t gridBehaviour = 3;
    std::int16_t gridMajor = 5;

    bool operator==(const OdDbDraftingAids&) const = default;
    /// The two switches of the icon as UCSICON has them: 1 visible, 2 at the origin.
    int ucsIcon() const { return int(isUcsIconVisible) | int(isUcsIconAtOrigin) << 1; }
    void setUcsIcon(int bits);
};

struct OdDbViewSettings {
    OdDbCamera camera;
    OdDbUcs ucs;
    /// Whether `ucs` becomes the drawing's when the view becomes active.
    bool hasOwnUcs = true;
    OdDbViewAppearance appearance;
    OdDbDraftingAids aids;

    bool operator==(const OdDbViewSettings&) const = default;
    void fileUcs(OdDbDwgFiler& file);
    void fileUcs(OdDbDxfFiler& file);
};

/// An object that has view settings.
class OdDbViewHolder {
public:
    virtual OdDbViewSettings view() const = 0;
    virtual OdDbViewSettings& editView() = 0;

protected:
    ~OdDbViewHolder() = default;
};
