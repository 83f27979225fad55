// The record of a mesh has no place for the colours of its vertices, so files hold them in an xrecord of its extension
// dictionary: runs of 32-bit packed colours, least significant byte first.
#pragma once

#include "drawing/database/OdDbObject.h"

std::vector<OdCmEntityColor> readVertexColors(const OdDbObject& mesh);
/// The mesh is in a database and open for write. No colours remove the record.
void storeVertexColors(OdDbObject& mesh, const std::vector<OdCmEntityColor>& colors);
