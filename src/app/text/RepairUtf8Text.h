// Repairs a name whose UTF-8 bytes were read as Windows-1252, as names in IFC files often were: "Ã©" becomes "é".
#pragma once

#include <QString>

QString RepairUtf8Text(QString name);
