// The audit of a drawing that was read from a damaged file: it gives every object a place or removes it, and mends
// what points to nothing, so that the drawing can be edited and saved.
#pragma once

#include "drawing/formats/DrawingFile.h"

/// For readers, in place of `resolveLoadedObjects` and `completeDrawing`, which it calls between its own steps.
std::vector<OdDbAuditFinding> auditLoadedDrawing(OdDbDatabase& database);

/// The rows for records that a reader made because objects or the header named them and the file had none: one per
/// record, saying how many objects use it. A record that nothing uses is a missing default.
std::vector<OdDbAuditFinding> madeRecordFindings(OdDbDatabase& database, const OdDbObjectIdArray& made);

/// The finding for an object that was given a new handle, because another had its own.
OdDbAuditFinding duplicateHandleFinding(const OdDbObject& object, OdDbHandle handle);
