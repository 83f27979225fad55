// The audit of a drawing that was read from a damaged file: it gives every object a place or removes it, and mends
// what points to nothing, so that the drawing can be edited and saved.
#pragma once

#include "drawing/formats/DrawingFile.h"

struct OdDbForeignClass;
struct OdDbProxyData;

/// For readers, in place of `resolveLoadedObjects` and `completeDrawing`, which it calls between its own steps.
std::vector<OdDbAuditFinding> auditLoadedDrawing(OdDbDatabase& database);

/// The rows for records that a reader made because objects or the header named them and the file had none: one per
/// record, saying how many objects use it. A record that nothing uses is a missing default.
std::vector<OdDbAuditFinding> madeRecordFindings(OdDbDatabase& database, const OdDbObjectIdArray& made);

/// The finding for an object that was given a new handle, because another had its own.
OdDbAuditFinding duplicateHandleFinding(const OdDbObject& object, OdDbHandle handle);

/// Whether a class that this program lacks is of one of its own applications, which a later release brought: its
/// objects are kept as they came although this program should read them. Those of the platform's classes that it
/// does not model are kept without a word.
bool isLaterClassOfOwnApplication(const OdDbForeignClass& unknown);
bool isLaterClassOfOwnApplication(const OdDbProxyData& proxy);
/// The console's line for the objects that a reader kept as they came and should have read: newer than their class
/// reads, unreadable by it, or of a later class of our own applications.
QString keptAsTheyCameWarning(int count);
