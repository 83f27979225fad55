// What entities made of faces have in common: their snap points, and falling apart into OdDbFace entities.
#pragma once

#include "drawing/database/OdDbEntity.h"

#include <span>

struct OdGiShell;

/// Codes 10 to 13. A missing fourth corner repeats the third.
void fileCornersDxf(OdDbDxfFiler& file, std::array<OdGePoint3d, 4>& corners);

void addOutlineSnapPoints(OdDb::OsnapMode mode, std::span<const OdGePoint3d> outline, OdGePoint3dArray& points);
/// The shell has no holes.
void addShellSnapPoints(OdDb::OsnapMode mode, const OdGiShell& shell, OdGePoint3dArray& points);
/// One face entity for each face, or several for one of more than four corners, with the properties of `source`.
void explodeShell(const OdGiShell& shell, const OdDbEntity& source, OdDbEntityPtrArray& parts);
