// Annotations describe themselves as plain entities: the same parts are drawn, handed out by explode, and put in a
// dimension's block. A part that is "by block" or on no layer looks like its annotation.
#pragma once

#include "drawing/entities/text/MTextBody.h"

struct Pen {
    OdCmColor color = OdCmColor::byBlock();
    /// Null is by block.
    OdDbObjectId linetype;
    OdDb::LineWeight weight = OdDb::kLnWtByBlock;
};

class PartList {
public:
    /// The drawing may be null.
    explicit PartList(const OdDbDatabase* database) : m_database(database) {}

    const OdDbEntityPtrArray& parts() const { return m_parts; }

    void add(const OdDbEntityPtr& part, const Pen& pen);
    /// One line from each point to the next.
    void addLines(const OdGePoint3dArray& points, const Pen& pen);
    void addText(const MTextBody& text, const OdCmColor& color);
    /// `direction` is the unit vector that it points along. A null block is the closed filled arrow.
    void addArrowhead(OdDbObjectId blockId, const OdGePoint3d& tip, const OdGeVector3d& direction,
                      const OdGeVector3d& normal, double size, const Pen& pen);
    /// A straight or smooth leader with an arrowhead, unless its size is zero, at its first point. A smooth one ends
    /// along `endTangent`, unless that is zero.
    void addLeader(OdGePoint3dArray points, bool isSmooth, const OdGeVector3d& endTangent, OdDbObjectId arrowBlockId,
                   double arrowSize, const OdGeVector3d& normal, const Pen& pen);

    void draw(OdGiWorldDraw& sink) const;
    /// Hands out the parts, with the look that they took from their annotation.
    OdResult explode(const OdDbEntity& annotation, OdDbEntityPtrArray& parts) const;

private:
    const OdDbDatabase* m_database;
    OdDbEntityPtrArray m_parts;
};

/// Whether a line runs on through that arrowhead, as through a tick or a small dot.
bool isTickLike(OdDbObjectId arrowBlockId);
