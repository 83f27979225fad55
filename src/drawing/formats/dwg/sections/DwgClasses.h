// The class section: the names behind the type numbers from 500 on.
#pragma once

#include "drawing/database/OdDbDatabase.h"
#include "drawing/formats/dwg/container/DwgContainer.h"
#include "drawing/formats/dwg/records/DwgFormat.h"

struct DwgClassEntry {
    std::uint16_t number = 0;
    OdDbForeignClass description;
    std::uint32_t objectCount = 0;
};

std::vector<DwgClassEntry> readClasses(const DwgContainer& container, const DwgFormat& format, DwgDamage& damage);
QByteArray writeClasses(const DwgContainer& container, const DwgFormat& format, std::vector<DwgClassEntry> classes);

/// For a type below 500 that no registered class has.
OdDbForeignClass fixedTypeDescription(int type);
/// Whether that version has a fixed number for the class; the later types are listed in R13 and R14.
bool hasFixedType(const OdRxClassInfo& info, OdDb::DwgVersion version);
