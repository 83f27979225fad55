// Entities that are selected together. A group lies in the dictionary "ACAD_GROUP", and is a persistent reactor of
// each of its members.
#pragma once

#include "drawing/database/OdDbObject.h"

class OdDbGroup : public OdDbObject {
    ODRX_DECLARE(OdDbGroup)

    /// Adds an empty group to the drawing, open for write. Without a name it is anonymous.
    /// Throws eDuplicateKey when the name is taken.
    static OdSmartPtr<OdDbGroup> add(OdDbDatabase& database, const QString& name = {});

    QString name() const;
    const QString& description() const { return m_description; }
    bool isAnonymous() const { return m_isAnonymous; }
    bool isSelectable() const { return m_isSelectable; }
    void setSelectable(bool isSelectable);

    /// Those that are not erased.
    OdDbObjectIdArray allEntityIds() const { return validIds(m_entities); }
    /// The group must be in a drawing. A member is not added again.
    void append(OdDbObjectId entityId);
    void remove(OdDbObjectId entityId);

    void fileDwg(OdDbDwgFiler& file) override;
    void fileDxf(OdDbDxfFiler& file) override;

private:
    QString m_description;
    bool m_isAnonymous = false;
    bool m_isSelectable = true;
    OdDbObjectIdArray m_entities;
};
