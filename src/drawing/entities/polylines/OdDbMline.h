// Parallel lines along one path, as its style lays them out. Each vertex stores where every line crosses its mitre and
// where the line is cut, so the entity keeps its shape when the style changes; colours, fill and ends are the style's.
#pragma once

#include "drawing/database/OdDbEntity.h"

class OdDbMline : public OdDbEntity {
    ODRX_DECLARE(OdDbMline)

    enum Justification : std::uint8_t { kTop, kZero, kBottom };

    OdDbObjectId style() const { return m_style; }
    bool isClosed() const { return m_flags & kClosed; }
    OdGePoint3dArray vertexPoints() const;
    /// Lays the style's lines along the path, in the plane of the normal.
    void setPath(OdDbObjectId styleId, const OdGePoint3dArray& points, bool isClosed, double scale = 1,
                 Justification justification = kTop);

    void fileDwg(OdDbDwgFiler& file) override;
    void fileDxf(OdDbDxfFiler& file) override;
    void afterLoad() override;
    bool subWorldDraw(OdGiWorldDraw& sink) const override;

protected:
    OdResult subTransformBy(const OdGeMatrix3d& matrix) override;
    OdResult subExplode(OdDbEntityPtrArray& parts) const override;
    OdGePoint3dArray subGetGripPoints() const override { return vertexPoints(); }
    void subMoveGripPointsAt(const std::vector<int>& indexes, const OdGeVector3d& offset) override;
    void subGetOsnapPoints(OdDb::OsnapMode mode, OdGePoint3dArray& points) const override;

private:
    enum Flag { kHasVertices = 1, kClosed = 2, kNoStartCap = 4, kNoEndCap = 8 };

    struct Line {
        /// The distance along the mitre, then those along the segment at which the line starts, stops, starts again...
        std::vector<double> distances;
        std::vector<double> fillDistances;
    };

    struct Vertex {
        OdGePoint3d point;
        OdGeVector3d direction;
        OdGeVector3d miter;
        std::vector<Line> lines;

        OdGePoint3d pointOfLine(std::size_t line) const;
    };

    /// A straight piece or a half circle, with the look of one of the style's lines.
    struct Stroke {
        OdGePoint3d start;
        OdGePoint3d end;
        std::size_t line = 0;
        /// Counter-clockwise from `start`.
        bool isArc = false;
    };

    std::size_t lineCount() const;
    std::size_t segmentCount() const;
    std::vector<double> lineOffsets() const;
    std::vector<std::size_t> linesFromLeft() const;
    std::pair<std::size_t, std::size_t> outerLines() const;
    std::vector<Stroke> strokes() const;
    void appendCap(std::vector<Stroke>& strokes, bool isStart) const;
    void drawFill(OdGiWorldDraw& sink) const;
    void placeVertices(const OdGePoint3dArray& points, const std::vector<double>& offsets);

    OdDbObjectId m_style;
    /// The name of the style that a DXF file gave, for one whose handle leads to no style.
    QString m_loadedStyleName;
    double m_scale = 1;
    Justification m_justification = kTop;
    std::int16_t m_flags = 0;
    OdGeVector3d m_normal = OdGeVector3d::kZAxis;
    std::vector<Vertex> m_vertices;
};
