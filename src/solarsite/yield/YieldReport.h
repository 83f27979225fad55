// What the yield dialog shows: the site, the modules of the drawing and the twelve months.
#pragma once

#include "solarsite/site/SiteGeoreference.h"

#include <array>

struct ModuleSummary {
    int count = 0;
    // Those of the last module met in model space.
    QString name;
    /// Metres.
    double length = 0;
    double width = 0;
    /// Watts.
    double power = 0;
    double uoc = 0;
    double voc = 0;
    /// Percent, at 1000 W/m².
    double efficiency = 0;

    /// m², of one module.
    double area() const { return length * width; }
};

struct YieldReport {
    SiteGeoreference site;
    ModuleSummary modules;
    int year = 0;
    /// kWh a day, January first.
    std::array<double, 12> months{};
};

inline const std::array<QString, 12> kMonthNames{"Janvier", "Février", "Mars",      "Avril",   "Mai",      "Juin",
                                                 "Juillet", "Août",    "Septembre", "Octobre", "Novembre", "Décembre"};

/// A line break before the postcode and the town, when the address has them.
QString BreakAddressBeforePostcode(const QString& address);
