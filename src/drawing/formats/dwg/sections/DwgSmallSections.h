// The sections that say little: who wrote the file and when, its summary, and its system of units.
#pragma once

#include "drawing/formats/dwg/container/DwgContainer.h"
#include "drawing/formats/dwg/records/DwgFormat.h"

class OdDbDatabase;

/// Takes the units, and keeps the summary and the sections that we do not know.
void readSmallSections(const DwgContainer& container, OdDbDatabase& database);

/// The container already has its objects. Returns what the version has no place for, for the console.
QStringList writeSmallSections(DwgContainer& container, const OdDbDatabase& database, const DwgFormat& format);
