// The image outline library, loaded by name from beside the program for one call and unloaded again, so that a
// library replaced between two runs is the one used.
#pragma once

#include <QString>

#include <optional>
#include <string>

struct ImageOutlineAnswer {
    /// The JSON text of the outlines, when the library found them.
    std::optional<std::string> outlines;
    /// Otherwise what went wrong, for the user.
    QString error;
};

/// The library's answer for the settings of the photovoltaic workbench, asking again with a larger buffer for as
/// long as the library says it needs one.
ImageOutlineAnswer callImageOutline(const QString& libraryPath = {});
/// Where the program looks for the library.
QString imageOutlineLibraryPath();
