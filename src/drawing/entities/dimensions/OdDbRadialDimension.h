// The radius of a circle or an arc.
#pragma once

#include "drawing/entities/dimensions/OdDbChordDimension.h"

// Adds a centre, kept in the inherited m_definitionPoint, to what the chord dimension base
// provides, and asks that base for a radius. Dragging the text turns the chord point about this
// centre.
class OdDbRadialDimension : public OdDbChordDimension {
    ODRX_DECLARE(OdDbRadialDimension)

    OdGePoint3d center() const { return m_definitionPoint; }
    void setCenter(const OdGePoint3d& point) { redefine(m_definitionPoint, point); }

    void fileDwg(OdDbDwgFiler& file) override;
    void fileDxf(OdDbDxfFiler& file) override;

protected:
    int dxfFlags() const override { return kRadial; }
    MeasureKind measureKind() const override { return MeasureKind::Radius; }
    void followText(const OdGeVector3d& offset) override;
};
