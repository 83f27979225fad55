// A drawing that holds every class of the ground-works project, with the records of other releases: settings of an
// older one, a borehole of a newer one and a class that this program does not describe. The classes of the project
// must be registered.
#pragma once

#include "drawing/database/OdDbDatabase.h"

#include <QStringList>

#include <map>

/// Builds it in the database, which is to be new, and gives it as DWG 2018. The fan array "R1" lies in the zone
/// "zonedata", the fan "A1" in the array and the borehole "F1" on the fan.
QByteArray writeProjectDrawing(OdDbDatabase& database);

/// The objects of the project's classes and the proxies, by handle, each with all that it files.
std::map<OdDbHandle, QStringList> projectObjects(const OdDbDatabase& database);
