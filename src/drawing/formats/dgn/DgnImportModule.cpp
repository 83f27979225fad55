/*
 * Builds a drawing without units from the model that the TessarDgnReader module makes of the file.
 */
#include "drawing/formats/dgn/DgnImportModule.h"

#include "drawing/formats/foreign/ForeignDrawing.h"
#include "drawing/formats/foreign/ForeignReader.h"

ImportResult DgnImportModule::import(const QString& path)
{
    constexpr int kUnitless = 0;
    return importForeignModel(readForeignModel("TessarDgnReader", path), kUnitless);
}
