/*
 * Hands the path to the TessarIfcReader module and turns the model it returns into drawing
 * content.
 */
#include "drawing/formats/ifc/IfcImportModule.h"

#include "drawing/formats/foreign/ForeignDrawing.h"
#include "drawing/formats/foreign/ForeignReader.h"

ImportResult IfcImportModule::import(const QString& path)
{
    // IFC++ scales lengths to metres, whatever unit the file declares.
    constexpr int kMetres = 6;
    return importForeignModel(readForeignModel("TessarIfcReader", path), kMetres);
}
