// What a module offers that makes a new drawing from a file of another format. The program loads it by name when a
// file needs it, and offers the format only if the module table has that name.
#pragma once

#include "drawing/database/OdDbDatabase.h"
#include "drawing/database/runtime/OdRxModule.h"

#include <QStringList>

#include <unordered_map>

/// The active model goes to model space and sheet models to layouts, seen through the file's first view.
inline constexpr const char* kDgnImportModule = "TD_DgnImport";
/// Each product, proxy elements too, becomes a block with a reference in model space; the view shows them all.
inline constexpr const char* kIfcImportModule = "Ifc2Dwg";

/// Of the IFC instance that a block was made from. Each is empty where the instance has none.
struct IfcAttributes {
    QString objectType;
    /// The elements of IsDefinedBy, joined by ";".
    QString definitions;
};

struct ImportResult {
    enum Status { kSuccess, kUnknownError, kEncrypted, kBadFile, kBadDatabase };

    Status status = kUnknownError;
    /// With kSuccess.
    OdDbDatabasePtr database;
    /// With any other status, what more can be said of the cause.
    QString cause;
    /// For the console, such as what was left out.
    QStringList warnings;
    /// By the id of the block.
    std::unordered_map<OdDbObjectId, IfcAttributes> ifcInstances;
};

class ImportModule : public OdRxModule {
public:
    /// May also throw OdError.
    virtual ImportResult import(const QString& path) = 0;
};
