// Extended data in a record: for each application, a size, its handle and its items.
#pragma once

#include "drawing/database/files/DwgBitWriter.h"
#include "drawing/database/filing/OdResBuf.h"
#include "drawing/formats/dwg/records/DwgFormat.h"

/// One application's items as filed. They name it and layers by handle, so they are decoded once all is read.
struct DwgExtendedData {
    OdDbHandle application;
    QByteArray items;
};

std::vector<DwgExtendedData> readExtendedData(DwgBitReader& in);
/// Throws when the items are damaged or the application is missing.
OdXData decodeExtendedData(const DwgExtendedData& data, const DwgFormat& format, const OdDbDatabase& database);

/// Returns false if an application's data had to be left out: it is not registered, or has more than 64 KiB.
bool writeExtendedData(DwgBitWriter& out, const std::vector<OdXData>& xData, const DwgFormat& format,
                       const OdDbDatabase& database);
