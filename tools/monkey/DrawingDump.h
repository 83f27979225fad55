// A drawing as text, for telling whether two states of it are the same: the DXF that our writer makes of it, without
// what changes by itself (the next free handle, the clocks) and the cameras, which undo leaves alone.
#pragma once

#include <QString>
#include <QStringList>

class OdDbDatabase;

/// One "code value" line for each group of the DXF file.
QStringList canonicalDump(OdDbDatabase& database);

/// Empty when the two are the same; else which records differ, and the first group that does.
QString dumpDifference(const QStringList& before, const QStringList& after);
