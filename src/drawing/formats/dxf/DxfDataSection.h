// The ACDSDATA section, in which files from the 2013 format on hold the payloads of solids apart from their entities.
// Its schemas and other records stay with the drawing as a kept section.
#pragma once

#include "drawing/database/OdDbDatabase.h"

/// Moves the payloads from the kept section to their entities.
void takeSolidPayloads(OdDbDatabase& database);

/// The sections that follow the objects: those that were kept, with the payloads of the solids among `objects`.
std::vector<OdDbFileExtras::DxfSection> trailingSections(OdDbDatabase& database, const OdDbObjectIdArray& objects,
                                                         OdDb::DwgVersion version);
