// A list of entities: model space, the paper of a layout, a block definition or an external reference.
#pragma once

#include "drawing/database/OdDbEntity.h"
#include "drawing/database/tables/OdDbSymbolTableRecord.h"

class OdDbBlockTableRecord : public OdDbSymbolTableRecord {
    ODRX_DECLARE(OdDbBlockTableRecord)

    static constexpr const char* kModelSpaceName = "*Model_Space";
    static constexpr const char* kPaperSpaceName = "*Paper_Space";

    struct Data {
        OdGePoint3d origin;
        QString description;
        OdDbObjectId layout;
        bool isAnonymous = false;
        bool isXref = false;
        bool isOverlay = false;
        bool isUnloaded = false;
        QString xrefPath;
        std::int16_t insertUnits = 0;
        bool isExplodable = true;
        bool scalesUniformly = false;
        QByteArray previewIcon;
    };

    const Data& data() const { return m_data; }
    Data& edit();
    OdGePoint3d origin() const { return m_data.origin; }
    OdDbObjectId getLayoutId() const { return m_data.layout; }
    /// Model space or the paper of a layout.
    bool isLayout() const;

    /// Adds the entity to the database and leaves it open for write. The block must be in a database, but need not be
    /// open for write. An entity without a layer goes on the current one.
    OdDbObjectId appendOdDbEntity(const OdDbEntityPtr& entity) const;

    /// Those that are not erased, in the order of their making.
    OdDbObjectIdArray entityIds() const { return validIds(m_entities.ids); }
    /// The same, of one class.
    template <class T = OdDbEntity>
    std::vector<OdSmartPtr<const T>> entities() const
    {
        std::vector<OdSmartPtr<const T>> result;
        for (OdDbObjectId id : m_entities.ids) {
            if (auto entity = id.open<T>())
                result.push_back(std::move(entity));
        }
        return result;
    }
    /// Every entity that it ever had, erased ones too. The list only grows, so a position in it never changes.
    const OdDbObjectIdArray& allEntityIds() const { return m_entities.ids; }
    /// Back to front, as its draw-order table says.
    OdDbObjectIdArray entityIdsInDrawOrder() const;
    bool hasAttributeDefinitions() const;
    /// Of the entities that it holds. Not valid when none of them draws anything bounded.
    OdGeExtents3d geomExtents() const;

    OdDbObjectId beginId() const { return m_begin; }
    OdDbObjectId endId() const { return m_end; }

    // For the codecs.
    void appendLoaded(OdDbObjectId id) const { m_entities.ids.push_back(id); }
    void swapLoaded(OdDbObjectId a, OdDbObjectId b) const;
    void setMarks(OdDbObjectId begin, OdDbObjectId end);

    void fileDwg(OdDbDwgFiler& file) override;
    void fileDxf(OdDbDxfFiler& file) override;
    /// The part that DXF files under BLOCK.
    void fileDxfDefinition(OdDbDxfFiler& file);
    void afterAppend() override;
    void afterLoad() override;

protected:
    QString dwgName() const override;
    void subErase(bool erasing) override;

private:
    /// No part of the block's undo image: undoing an addition erases the entity, at a cost that does not depend on
    /// the size of the block. So copying or restoring a block leaves the list alone.
    struct EntityList {
        EntityList() = default;
        EntityList(const EntityList&) {}
        EntityList& operator=(const EntityList&) { return *this; }
        OdDbObjectIdArray ids;
    };

    void addMissingMarks();

    Data m_data;
    OdDbObjectId m_begin;
    OdDbObjectId m_end;
    mutable EntityList m_entities;
};
