// Pictures and underlays whose file is gone show only their frame, which looks like a drawing of its own; so the
// drawing says, when it opens, which of them it misses.
#pragma once

#include <QStringList>

class OdDbDatabase;

/// Of a drawing just read: a line for each picture and each underlay that an entity shows and whose file is not
/// found. A picture that the drawing keeps unloaded is not missed.
QStringList nameUnfoundAttachments(const OdDbDatabase& database);
