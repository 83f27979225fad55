// Hatch patterns: families of parallel dashed lines, and the .pat files that name them.
#pragma once

#include "drawing/geometry/OdGeMatrix3d.h"

#include <QStringList>

#include <optional>

struct HatchPatternLine {
    /// Radians.
    double angle = 0;
    OdGePoint2d base;
    /// From the base of one line to that of the next, along the plane's axes (a .pat file gives it along the line's).
    OdGeVector2d offset;
    /// Positive is drawn, negative is left out, 0 is a dot. None make an unbroken line.
    std::vector<double> dashes;

    void transformBy(const OdGeMatrix3d& matrix);
};

using HatchPatternLines = std::vector<HatchPatternLine>;

struct HatchPattern {
    QString name;
    QString description;
    HatchPatternLines lines;
};

/// Lines that cannot be read are passed over.
std::vector<HatchPattern> readPatternFile(const QString& contents);

/// "SOLID" first, then the patterns that the program ships.
QStringList predefinedPatternNames();
/// In millimetres for a metric drawing, else in inches. A name that is not predefined is looked for in the file
/// NAME.pat, whose lengths are taken as they stand.
std::optional<HatchPattern> findHatchPattern(const QString& name, bool isMetric);
