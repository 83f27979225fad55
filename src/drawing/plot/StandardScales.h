// The standard scales of a page set-up, by their stored type. Type 0 fits the plot to the paper.
#pragma once

#include <QString>

#include <span>

struct StandardScale {
    const char* name;
    /// So many paper units for so many drawing units.
    double numerator;
    double denominator;
};

std::span<const StandardScale> standardScales();
/// The name of a type, or "Custom" for one outside the table.
QString standardScaleName(int type);
