// An object that is drawn. A class describes itself in the `sub` operations, all in its own file; callers use the
// plain ones, which do what is common to all.
#pragma once

#include "drawing/database/OdDbObject.h"
#include "drawing/database/sink/OdGiDrawable.h"
#include "drawing/geometry/OdGeExtents.h"

class OdDbEntity;
using OdDbEntityPtr = OdSmartPtr<OdDbEntity>;
using OdDbEntityPtrArray = std::vector<OdDbEntityPtr>;

namespace OdDb {

enum OsnapMode {
    kOsModeEnd = 1,
    kOsModeMid,
    kOsModeCen,
    kOsModeNode,
    kOsModeQuad,
    kOsModeIntersec,
    kOsModeIns,
    kOsModePerp,
    kOsModeTan,
    kOsModeNear,
};

/// How an entity's plot style or material is given. The numbers are those of DWG.
enum class Inherit : std::uint8_t { ByLayer, ByBlock, Default, ById };

} // namespace OdDb

class OdDbEntity : public OdDbObject, public OdGiDrawable {
    ODRX_DECLARE(OdDbEntity)

    /// What every entity has. The DWG codec files it, since the format mingles it with the object's frame.
    struct Properties {
        /// Null, outside a database, stands for layer "0".
        OdDbObjectId layer;
        /// Null stands for "ByLayer".
        OdDbObjectId linetype;
        OdCmColor color;
        double linetypeScale = 1;
        OdCmTransparency transparency;
        OdDb::LineWeight lineWeight = OdDb::kLnWtByLayer;
        bool isVisible = true;
        std::uint8_t shadowMode = 0;
        OdDb::Inherit plotStyleKind = OdDb::Inherit::ByLayer;
        OdDb::Inherit materialKind = OdDb::Inherit::ByLayer;
        OdDbObjectId plotStyle;
        OdDbObjectId material;
        /// The object of a colour from a book.
        OdDbObjectId colorObject;
        OdDbObjectId fullVisualStyle;
        OdDbObjectId faceVisualStyle;
        OdDbObjectId edgeVisualStyle;
        /// The stored picture, as it was read. It is dropped by a transform.
        QByteArray proxyGraphics;
    };

    const Properties& properties() const { return m_properties; }
    Properties& editProperties();

    OdDbObjectId layerId() const { return m_properties.layer; }
    QString layer() const;
    OdDbObjectId linetypeId() const { return m_properties.linetype; }
    QString linetype() const;
    const OdCmColor& color() const { return m_properties.color; }
    int colorIndex() const { return m_properties.color.colorIndex(); }
    double linetypeScale() const { return m_properties.linetypeScale; }
    OdDb::LineWeight lineWeight() const { return m_properties.lineWeight; }
    OdCmTransparency transparency() const { return m_properties.transparency; }
    bool isVisible() const { return m_properties.isVisible; }

    // These reach the sub-entities too.
    void setLayer(OdDbObjectId layerId);
    /// Throws eNoDatabase without a context database, eKeyNotFound without such a layer.
    void setLayer(const QString& name);
    void setLinetype(OdDbObjectId linetypeId);
    void setColor(const OdCmColor& color);
    void setColorIndex(int index) { setColor(OdCmColor::fromIndex(index)); }
    /// A method is no index: by layer is the index kIndexByLayer, or simply OdCmEntityColor().
    void setColorIndex(OdCmEntityColor::Method) = delete;
    void setLinetypeScale(double scale);
    void setLineWeight(OdDb::LineWeight weight);
    void setTransparency(OdCmTransparency transparency);
    void setVisible(bool isVisible);
    void setPropertiesFrom(const OdDbEntity& source);
    /// The drawing's current layer, colour, linetype and weight, and whatever else the class takes from it.
    void setDatabaseDefaults(const OdDbDatabase& database);

    /// Its database or, for an entity that is in none, that of its layer.
    OdDbDatabase* contextDatabase() const { return database() ? database() : layerId().database(); }
    /// The block that holds it, through its owner for a sub-entity.
    OdDbObjectId blockId() const;

    /// Anything but eOk leaves the entity as it was.
    OdResult transformBy(const OdGeMatrix3d& matrix);
    /// A copy outside the database, of another class if need be (a circle squashed to an ellipse). Null if it can't be.
    OdDbEntityPtr getTransformedCopy(const OdGeMatrix3d& matrix) const { return subGetTransformedCopy(matrix); }
    /// Appends its parts, which are in no database. Without any part it fails with eCannotExplodeEntity.
    OdResult explode(OdDbEntityPtrArray& parts) const;
    /// Not valid for an entity that draws nothing bounded.
    OdGeExtents3d getGeomExtents() const { return subGetGeomExtents(); }

    OdGePoint3dArray getGripPoints() const { return subGetGripPoints(); }
    /// Indexes into `getGripPoints`; others are ignored.
    void moveGripPointsAt(const std::vector<int>& indexes, const OdGeVector3d& offset);
    /// Appends its own points of that kind: ends, middles, centres, nodes, quadrants, insertion points.
    /// Nearest, perpendicular, tangent and intersection points come from what it draws.
    void getOsnapPoints(OdDb::OsnapMode mode, OdGePoint3dArray& points) const { subGetOsnapPoints(mode, points); }

    void fileDwg(OdDbDwgFiler& file) override;
    void fileDxf(OdDbDxfFiler& file) override;
    int subSetAttributes(OdGiTraits& traits) const override;

protected:
    /// The entity is open for write. Sub-entities are the class's to transform.
    virtual OdResult subTransformBy(const OdGeMatrix3d& matrix);
    /// By default, a clone after `transformBy`.
    virtual OdDbEntityPtr subGetTransformedCopy(const OdGeMatrix3d& matrix) const;
    virtual OdResult subExplode(OdDbEntityPtrArray& parts) const;
    /// By default, those of what it draws.
    virtual OdGeExtents3d subGetGeomExtents() const;
    virtual OdGePoint3dArray subGetGripPoints() const { return {}; }
    /// The entity is open for write, and the indexes are in range. By default the whole entity moves.
    virtual void subMoveGripPointsAt(const std::vector<int>& indexes, const OdGeVector3d& offset);
    virtual void subGetOsnapPoints(OdDb::OsnapMode, OdGePoint3dArray&) const {}
    virtual void subSetDatabaseDefaults(const OdDbDatabase&) {}

    /// A new entity with this one's properties: a part, for `subExplode`.
    template <class T>
    OdSmartPtr<T> createPart() const
    {
        const OdSmartPtr<T> part = T::createObject();
        part->setPropertiesFrom(*this);
        return part;
    }

private:
    template <class Change>
    void changeProperties(const Change& change);
    void fileDxfProperties(OdDbDxfFiler& file);
    void transformXData(const OdGeMatrix3d& matrix);
    void dropStoredPicture();
    void requireAllowed(int proxyFlag) const;

    Properties m_properties;
};
