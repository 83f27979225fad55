// An arrow with a line to a note. The note is an entity of its own.
#pragma once

#include "drawing/entities/annotation/OdDbDimStyled.h"

class PartList;

class OdDbLeader : public OdDbDimStyled {
    ODRX_DECLARE(OdDbLeader)

    enum AnnotationType : std::int16_t { kMText, kTolerance, kBlockReference, kNoAnnotation };

    struct Data {
        /// In world coordinates, from the arrow on.
        OdGePoint3dArray vertices;
        OdGeVector3d normal = OdGeVector3d::kZAxis;
        OdGeVector3d horizontal = OdGeVector3d::kXAxis;
        bool hasArrowhead = true;
        bool isSplined = false;
        /// Whether the last but one vertex starts the short level stretch before the note.
        bool hasHookLine = false;
        /// Whether the note lies against the horizontal direction from the leader's end.
        bool isHookReversed = false;
        AnnotationType annotationType = kNoAnnotation;
        OdDbObjectId annotation;
        OdGeVector2d annotationSize;
        OdGeVector3d blockOffset;
        OdGeVector3d annotationOffset;
        std::int16_t byBlockColor = OdCmEntityColor::kIndexByLayer;
    };

    const Data& data() const { return m_data; }
    Data& edit();

    void fileDwg(OdDbDwgFiler& file) override;
    void fileDxf(OdDbDxfFiler& file) override;
    void afterLoad() override;
    bool subWorldDraw(OdGiWorldDraw& sink) const override;

protected:
    OdResult subTransformBy(const OdGeMatrix3d& matrix) override;
    OdResult subExplode(OdDbEntityPtrArray& parts) const override;
    OdGePoint3dArray subGetGripPoints() const override { return m_data.vertices; }
    void subMoveGripPointsAt(const std::vector<int>& indexes, const OdGeVector3d& offset) override;
    void subGetOsnapPoints(OdDb::OsnapMode mode, OdGePoint3dArray& points) const override;

private:
    PartList parts() const;
    /// From the leader's end.
    OdGeVector3d towardsNote() const;
    void fileDwgVertices(OdDbDwgFiler& file);
    void fileDwgArrowAndHook(OdDbDwgFiler& file);

    Data m_data;
    bool m_isFromDwg = false;
};
