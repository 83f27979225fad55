// Where the sun stands at regular times of one day, and how long and in which direction an obstacle's shadow falls.
// Longitudes are positive to the east; hours are those of the clock at the site's mean solar time, with no time zone.
#pragma once

#include <vector>

struct SunStep {
    /// Degrees, counter-clockwise from the drawing's Y axis turned by the plan's angle: 0 points north.
    double direction = 0;
    /// The shadow's length over the obstacle's height: 1 / tan(elevation).
    double lengthFactor = 0;
};

struct SunDay {
    double latitude = 0;
    double longitude = 0;
    int year = 2024;
    int month = 12;
    int day = 21;
    int startHour = 9;
    /// Not included.
    int endHour = 19;
    /// Minutes; 0 gives one step an hour.
    int stepMinutes = 10;
};

/// January 1 is 1.
int DayOfYear(int day, int month, int year);
/// Minutes since midnight of the true solar time, with the equation of time.
double TrueSolarTime(double longitude, int day, int month, int year, int hour, int minute);
/// One step for each time of the day at which the sun is above the horizon.
std::vector<SunStep> ComputeSunPositions(const SunDay& input);
