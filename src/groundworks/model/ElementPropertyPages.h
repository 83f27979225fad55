// What the properties pane shows of a ground-works element, below the rows that every entity has: the names and
// parameters of a classified entity's data, or the fields of a borehole, a fan or a fan array with the names of their
// owners. A page only reads; each of its editable rows carries what writes the value back into the element.
#pragma once

#include "ui/properties/PropertyItem.h"

class OdDbEntity;

/// Each throws OdError when its element or one of its owners cannot be read: the page then shows nothing.
PropertyItems AddObstacleProperties(const OdDbEntity& entity);
PropertyItems AddEnvironnementProperties(const OdDbEntity& entity);
PropertyItems AddEmpriseProperties(const OdDbEntity& entity);
PropertyItems AddSolideCibleInjectionProperties(const OdDbEntity& entity);
PropertyItems AddGeologieProperties(const OdDbEntity& entity);
PropertyItems AddBoreholeProperties(const OdDbEntity& entity);
PropertyItems AddFanProperties(const OdDbEntity& entity);
PropertyItems AddFanArrayProperties(const OdDbEntity& entity);

/// The page that the entity calls for, by the first data key found, else by its class; none for other entities, and
/// none when the page cannot read what it needs.
void addGroundworksProperties(const OdDbEntity& entity, PropertyItems& items);
