// What solids, regions, bodies and surfaces have in common: their shape is a payload in the language of a solid
// modeller. It is kept as it came, read for drawing, and rewritten only for a transform or another file version.
#pragma once

#include "drawing/database/OdDbEntity.h"

#include <QStringList>
#include <QUuid>

class SolidShape;
enum class PayloadFit;
struct Brep;

class OdDbModelerGeometry : public OdDbEntity {
    ODRX_DECLARE(OdDbModelerGeometry)

    /// Whether it has no shape.
    bool isNull() const { return !m_shape; }
    /// In world coordinates. Empty when the payload cannot be understood.
    Brep brep() const;
    /// The shape must be exact, or empty.
    void setShape(const Brep& brep);

    /// How many faces its payload lists, and how many of them it draws. A face that is not drawn may still show its
    /// edges.
    std::pair<int, int> drawnFaces() const;

    /// From the 2013 format on, a DXF file holds these in a section of their own. `fit` tells what it keeps.
    QByteArray payloadFor(OdDbFileFormat format, PayloadFit* fit = nullptr) const;
    void setLoadedPayload(const QByteArray& payload);

    void fileDwg(OdDbDwgFiler& file) override;
    void fileDxf(OdDbDxfFiler& file) override;
    bool subWorldDraw(OdGiWorldDraw& sink) const override;

protected:
    /// Only a transform that keeps shapes. For any other, the transformed copy is a polyface mesh.
    OdResult subTransformBy(const OdGeMatrix3d& matrix) override;
    OdDbEntityPtr subGetTransformedCopy(const OdGeMatrix3d& matrix) const override;
    /// Into a region for each flat face and a body for each curved one.
    OdResult subExplode(OdDbEntityPtrArray& parts) const override;
    /// When nothing of it can be drawn, those of the points that its payload lists.
    OdGeExtents3d subGetGeomExtents() const override;
    OdGePoint3dArray subGetGripPoints() const override;
    void subGetOsnapPoints(OdDb::OsnapMode mode, OdGePoint3dArray& points) const override;

private:
    struct FaceMaterial {
        std::int32_t index = 0;
        std::int32_t key = 0;
        OdDbObjectId material;
    };

    void fileShapeDwg(OdDbDwgFiler& file);
    void fileRevisionDwg(OdDbDwgFiler& file);

    std::shared_ptr<const SolidShape> m_shape;
    /// What the payload has not been told yet.
    OdGeMatrix3d m_placement;
    std::vector<FaceMaterial> m_materials;
    /// By which other programs know that the shape is still the one they made.
    bool m_hasRevision = false;
    QUuid m_revision;
};

/// For the console, on opening: how many faces of the drawing's solids, regions, bodies and surfaces cannot be drawn,
/// and of how many of them. Empty when all can.
QStringList undrawnShapesOf(const OdDbDatabase& database);
