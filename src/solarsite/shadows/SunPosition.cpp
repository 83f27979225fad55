/*
 * Computes where the sun stands at regular times of one day and keeps the positions above the
 * horizon. ComputeSunPositions walks through the hours, and TrueSolarTime corrects each clock time
 * for the longitude and the day of the year. The hour angle from it, with declination and
 * latitude, gives the elevation, and this the shadow's length factor.
 */
#include "solarsite/shadows/SunPosition.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace {

constexpr double kYearFraction = 0.01721420632103996; // 2π / 365
constexpr double kDegree = std::numbers::pi / 180;

bool isLeapYear(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

} // namespace

// Counts from 1 on 1 January: 21 December 2024 is 335 days of earlier months plus 21, so 356.
int DayOfYear(int day, int month, int year)
{
    constexpr std::array<int, 12> kMonthLengths{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    int result = day;
    for (int before = 1; before < month && before <= 12; ++before)
        result += before == 2 && isLeapYear(year) ? 29 : kMonthLengths[before - 1];
    return result;
}

// In minutes. No time zone enters, so the hours are taken as UTC: 12:00 at 15° east gives 720 + 60
// = 780, plus the equation of time.
double TrueSolarTime(double longitude, int day, int month, int year, int hour, int minute)
{
    const double gamma = kYearFraction * (DayOfYear(day, month, year) - 1 + (hour - 12) / 24.0);
    const double equationOfTime = 229.18 * (0.000075 + 0.001868 * std::cos(gamma) - 0.032077 * std::sin(gamma) -
                                            0.014615 * std::cos(2 * gamma) - 0.040849 * std::sin(2 * gamma));
    // The sun is ahead east of the prime meridian: four minutes a degree.
    return equationOfTime + 4 * longitude + 60 * hour + minute;
}

std::vector<SunStep> ComputeSunPositions(const SunDay& input)
{
    std::vector<SunStep> steps;
    // The end hour is excluded: 9 to 19 in steps of 10 minutes tries 60 times, the last at 18:50.
    if (input.startHour >= input.endHour)
        return steps;
    const int dayNumber = DayOfYear(input.day, input.month, input.year);
    // Zero on day 81 and at most 23.45° either way.
    const double declination = 23.45 * std::sin(kYearFraction * (dayNumber - 81)) * kDegree;
    const double latitude = input.latitude * kDegree;
    // A step of 0 would also keep the minute loop from ending.
    const int step = input.stepMinutes > 0 ? input.stepMinutes : 60;
    for (int hour = input.startHour; hour < input.endHour; ++hour) {
        for (int minute = 0; minute < 60; minute += step) {
            const double time = TrueSolarTime(input.longitude, input.day, input.month, input.year, hour, minute);
            // The sun moves a quarter degree a minute: 720 gives 0 at solar noon, 900 gives 45.
            double hourAngle = time * 0.25 - 180;
            // A solar time before midnight is negative: -20 gives -185, which becomes 175.
            if (hourAngle < -180)
                hourAngle += 360;
            const double h = hourAngle * kDegree;
            const double elevation = std::asin(std::clamp(std::cos(h) * std::cos(declination) * std::cos(latitude) +
                                                              std::sin(declination) * std::sin(latitude),
                                                          -1.0, 1.0));
            if (elevation <= 0)
                continue;
            // Rounding takes the quotient a little past ±1 when the sun stands due north or south.
            const double azimuthCosine = (std::sin(declination) - std::sin(elevation) * std::sin(latitude)) /
                                         (std::cos(elevation) * std::cos(latitude));
            const double azimuth = std::acos(std::clamp(azimuthCosine, -1.0, 1.0)) / kDegree;
            const double direction = hourAngle > 0 ? 180 - azimuth : 180 + azimuth;
            // Shadow length for a height of 1: 1 at an elevation of 45°, about 1.73 at 30°.
            const double factor = 1 / std::tan(elevation);
            if (factor > 0)
                steps.push_back({direction, factor});
        }
    }
    return steps;
}
