// IFC 2x3 and IFC 4. Each product that has a shape becomes a block of coloured meshes and a reference, in metres.
#pragma once

#include "drawing/formats/ImportModule.h"

class IfcImportModule : public ImportModule {
public:
    ImportResult import(const QString& path) override;
};
