// What the drawing layer asks of the program round it. The defaults serve tests and tools.
#pragma once

#include <QString>

class OdDbDatabase;

class OdDbHostAppServices {
public:
    enum FindFileHint {
        kDefault,
        kFontFile,
        kPatternFile,
        kEmbeddedImageFile,
        kXRefDrawing,
        kPlotStyleFile,
        kUnderlayFile
    };

    virtual ~OdDbHostAppServices() = default;

    /// The full path of a file that a drawing names; empty when it is not found. By default it is looked for beside
    /// the drawing (which may be null), then in the data folders.
    virtual QString findFile(const QString& name, const OdDbDatabase* database, FindFileHint hint = kDefault);
    /// May throw eUserBreak. Warnings of a group are not shown.
    virtual void warning(const QString& /*group*/, const QString& /*message*/) {}
};

OdDbHostAppServices& odHostAppServices();
/// Null brings the defaults back.
void odSetHostAppServices(OdDbHostAppServices* services);
