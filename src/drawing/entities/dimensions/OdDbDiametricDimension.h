// The diameter of a circle or an arc.
#pragma once

#include "drawing/entities/dimensions/OdDbChordDimension.h"

// No centre is stored: it is the midpoint between the chord point and the far chord point, which
// is the inherited m_definitionPoint.
class OdDbDiametricDimension : public OdDbChordDimension {
    ODRX_DECLARE(OdDbDiametricDimension)

    OdGePoint3d farChordPoint() const { return m_definitionPoint; }
    void setFarChordPoint(const OdGePoint3d& point) { redefine(m_definitionPoint, point); }

    void fileDwg(OdDbDwgFiler& file) override;
    void fileDxf(OdDbDxfFiler& file) override;

protected:
    int dxfFlags() const override { return kDiametric; }
    // Makes the shared chord code draft a diameter.
    MeasureKind measureKind() const override { return MeasureKind::Diameter; }
    void followText(const OdGeVector3d& offset) override;
};
