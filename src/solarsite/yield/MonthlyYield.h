// The mean daily energy of a field of modules over one month, from the daily surface irradiation that the NASA POWER
// daily point service publishes for the site (ALLSKY_SFC_SW_DWN, kWh/m² a day).
#pragma once

#include <QByteArray>

#include <array>
#include <vector>

/// The fractions lost between the panels and the meter, as the yield command has always counted them. Each keeps
/// (1 - fraction) of the energy.
using YieldLosses = std::array<double, 8>;
inline constexpr YieldLosses kYieldLosses{0.011, 0.039, 0.03, 0.013, 0.033, 0.003, 0.017, 0.01};

/// The service's answer for the days from `startDate` to `endDate` (YYYYMMDD). Throws OdError when it fails.
QByteArray RequestDailyIrradiance(double latitude, double longitude, int startDate, int endDate);
/// One value a day, in date order. Throws std::exception for an answer of another shape.
std::vector<double> ReadDailyIrradiance(const QByteArray& answer);

int DaysInMonth(int year, int month);

/// kWh a day: a day's irradiation × area × efficiency × what the losses leave, averaged over the days that have a
/// positive value; 0 when none has. Area in m², efficiency as a fraction.
double MonthEnergyFromDays(const std::vector<double>& days, int dayCount, double panelArea, double efficiency,
                           const YieldLosses& losses = kYieldLosses);

/// Requests the month and averages it. Throws as the two above do.
double ComputeMonthEnergy(double latitude, double longitude, int year, int month, double panelArea, double efficiency,
                          const YieldLosses& losses = kYieldLosses);
