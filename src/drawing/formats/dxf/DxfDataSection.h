// The ACDSDATA section, in which files from the 2013 format on hold the payloads of solids apart from their entities.
// Its schemas and other records stay with the drawing as a kept section.
#pragma once

#include "drawing/database/OdDbDatabase.h"
#include "drawing/modeler/SolidShape.h"

#include <functional>

/// Moves the payloads from the kept section to their entities.
void takeSolidPayloads(OdDbDatabase& database);

/// What a payload written kept of its solid's shape.
using PayloadFitNote = std::function<void(const OdDbObject& solid, PayloadFit fit)>;

/// The sections that follow the objects: those that were kept, with the payloads of the solids among `objects`, of
/// each of which `note` is told what it kept.
std::vector<OdDbFileExtras::DxfSection> trailingSections(OdDbDatabase& database, const OdDbObjectIdArray& objects,
                                                         OdDb::DwgVersion version, const PayloadFitNote& note);
