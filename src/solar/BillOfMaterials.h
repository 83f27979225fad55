// The bill of materials: how many modules of each type a drawing has, as a workbook of one sheet.
#pragma once

#include <QString>

#include <map>

class OdDbDatabase;

using ModuleCounts = std::map<QString, int>;

/// Those of model space itself: none in a block is counted.
ModuleCounts countModulesByType(const OdDbDatabase& database);

/// In the XLSX format, whatever the extension. Throws eFileWriteError, and then leaves an old file as it was.
void writeBillOfMaterials(const ModuleCounts& counts, const QString& path);
