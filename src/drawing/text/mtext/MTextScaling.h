// Scaling the lengths that the codes of a multi-line text give in drawing units: heights, indents and tab stops.
#pragma once

#include <QString>

/// Lengths that count in text heights follow by themselves, and are left as they are.
QString withScaledLengths(const QString& contents, double factor);
