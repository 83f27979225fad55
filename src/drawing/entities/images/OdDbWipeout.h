// A polygon that hides what was drawn before it. Files hold it as a clipped image of one pixel, without a picture.
#pragma once

#include "drawing/entities/images/OdDbRasterImage.h"

class OdDbWipeout : public OdDbRasterImage {
    ODRX_DECLARE(OdDbWipeout)

    /// In world coordinates; the first point may be repeated last. Throws eInvalidInput unless they span a plane.
    void setBoundary(const OdGePoint3dArray& points);

    bool subWorldDraw(OdGiWorldDraw& sink) const override;

protected:
    const char* dxfSubclass() const override { return "AcDbWipeout"; }
};
