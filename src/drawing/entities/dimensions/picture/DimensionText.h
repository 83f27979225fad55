// What a dimension says: its measurement in the style's units, with prefix, suffix, tolerances and alternate units.
#pragma once

#include <QString>

struct OdDbDimVars;

enum class MeasureKind { Length, Radius, Diameter, Angle };

/// As the contents of a multi-line text. In `userText`, "<>" stands for the measurement and "[]" for the same in
/// alternate units; an empty one is "<>", and a single blank hides the text.
QString dimensionContents(double measurement, MeasureKind kind, const QString& userText, const OdDbDimVars& style);
