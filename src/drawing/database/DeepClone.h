// Copying objects together with all that they own, within a drawing or into another, and finding what an object
// refers to. Both go through the object's DWG listing, so a class needs no code of its own for them.
#pragma once

#include "drawing/database/OdDbObject.h"

#include <unordered_map>

/// Every reference of the object but that to its owner, null ones left out.
std::vector<OdDbRawRecord::Reference> referencesOf(const OdDbObject& object);

class OdDbIdMapping {
public:
    explicit OdDbIdMapping(OdDbDatabase& destination) : m_destination(destination) {}
    virtual ~OdDbIdMapping() = default;

    OdDbDatabase& destination() const { return m_destination; }
    /// The counterpart of an object; null when it has none yet.
    OdDbObjectId find(OdDbObjectId source) const;
    /// Declares that an object has a counterpart already, so that references to it lead there.
    void assign(OdDbObjectId source, OdDbObjectId counterpart);

    /// Copies the object and all that it owns. The copies are blank until `finish`. An entity is appended to its new
    /// owner if that is a block; any other new owner is the caller's to tell, after `finish`.
    OdDbObjectId clone(OdDbObjectId source, OdDbObjectId newOwner);
    /// Fills the copies, leading references among the originals to their counterparts.
    void finish();

protected:
    /// Where a pointer to an object without a counterpart leads. It may call `clone`. By default it stays as it is
    /// within one drawing, and becomes null in another.
    virtual OdDbObjectId translateOutsider(OdDbObjectId source, OdDb::ReferenceType type);

private:
    OdDbObjectId addBlankCopy(OdDbObjectId source, OdDbObjectId newOwner);
    OdDbObjectId translate(OdDbObjectId source, OdDb::ReferenceType type);
    void fill(const OdDbObject& source, OdDbObject& copy);

    OdDbDatabase& m_destination;
    std::unordered_map<OdDbObjectId, OdDbObjectId> m_counterparts;
    std::vector<std::pair<OdDbObjectId, OdDbObjectId>> m_unfilled;
};

/// Copies entities into a block of the same drawing, each into its own block when `blockId` is null.
/// Returns the copies, in the same order; an entity that refuses to be copied is left out.
OdDbObjectIdArray deepCloneEntities(const OdDbObjectIdArray& entities, OdDbObjectId blockId = {});
