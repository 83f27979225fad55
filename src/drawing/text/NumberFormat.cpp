/*
 * Writes lengths and angles as text in the units and precision asked for. The two public functions
 * at the end pass the magnitude to a writer for the unit and put the sign on afterwards;
 * surveyor's bearings show direction by letters instead. Writers that split a value into larger
 * and smaller units round the whole value first, so that a carry reaches the larger unit.
 */
#include "drawing/text/NumberFormat.h"

#include "drawing/geometry/OdGeTol.h"

#include <algorithm>
#include <numeric>

namespace {

constexpr int kGreatestPrecision = 8;
constexpr double kInchesPerFoot = 12;
/// Lets 0.125 and 2.675, which binary numbers hold a hair short, round up as they do on paper.
constexpr double kNudge = 1 + 1e-13;

int precisionOf(const NumberFormat& format)
{
    return std::clamp(format.precision, 0, kGreatestPrecision);
}

// Here steps counts the steps in one unit: with 8, a value of 0.3 is 2.4 steps, rounds to 2 and
// returns as 0.25.
double roundedTo(double value, double steps)
{
    return std::round(value * steps * kNudge) / steps;
}

QString whole(double value)
{
    return QString::number(value, 'f', 0);
}

QString decimal(double value, const NumberFormat& format)
{
    const int precision = precisionOf(format);
    QString text = QString::number(roundedTo(value, std::pow(10, precision)), 'f', precision);
    // The test for a point ends the loop at whole numbers, so 3.00 becomes 3 while 100 keeps its
    // zeros.
    while (format.dropsTrailingZeros && text.contains(u'.') && (text.endsWith(u'0') || text.endsWith(u'.')))
        text.chop(1);
    if (format.dropsLeadingZero && text.startsWith(u"0."))
        text.remove(0, 1);
    // The mark is swapped last, since the steps above look for a point.
    return text.replace(u'.', format.decimalMark);
}

QString mixedNumber(double value, const NumberFormat& format)
{
    // Precision is a power of two here: 4 means sixteenths. Then 2.37 rounds to 38/16, which
    // leaves 6/16 and reduces to 3/8, while 2.99 rounds to 48/16 and is written as 3.
    const int steps = 1 << precisionOf(format);
    value = roundedTo(value, steps);
    const double integer = std::floor(value);
    const int numerator = int((value - integer) * steps);
    if (numerator == 0)
        return whole(integer);
    const int common = std::gcd(numerator, steps);
    const QChar divider = format.fraction == NumberFormat::Fraction::Diagonal ? u'#' : u'/';
    const QString fraction = QString::number(numerator / common) + divider + QString::number(steps / common);
    const QString front = integer > 0 ? whole(integer) : QString();
    if (format.fraction == NumberFormat::Fraction::Plain)
        return (front + u' ' + fraction).trimmed();
    return QStringLiteral("%1{\\H%2x;\\S%3;}").arg(front, QString::number(format.fractionScale), fraction);
}

QString feetAndInches(double length, bool hasFractions, const NumberFormat& format)
{
    // Rounding after the split could give 12 inches beside the feet. Done first, 23.99 at one
    // decimal becomes 24, which is 2 feet and no inches.
    length = roundedTo(length, std::pow(hasFractions ? 2 : 10, precisionOf(format)));
    const double feet = std::floor(length / kInchesPerFoot);
    const double inches = length - feet * kInchesPerFoot;
    QString inchText = (hasFractions ? mixedNumber(inches, format) : decimal(inches, format)) + u'"';
    // Tested before the inches, so a length of zero still shows 0 inches when both parts may be
    // dropped.
    if (feet == 0 && format.dropsZeroFeet)
        return inchText;
    if (inches == 0 && format.dropsZeroInches)
        return whole(feet) + u'\'';
    // mixedNumber leaves out an integer of zero, which is put back after feet: 12.5 reads 1'-0
    // 1/2".
    if (hasFractions && inches > 0 && inches < 1)
        inchText.prepend(format.fraction == NumberFormat::Fraction::Plain ? "0 " : "0");
    return whole(feet) + "'-" + inchText;
}

QString unsignedLength(double length, LengthUnit unit, const NumberFormat& format)
{
    switch (unit) {
    case LengthUnit::Scientific:
        return QString::number(length, 'E', precisionOf(format)).replace(u'.', format.decimalMark);
    case LengthUnit::Engineering:
    case LengthUnit::Architectural:
        return feetAndInches(length, unit == LengthUnit::Architectural, format);
    case LengthUnit::Fractional:
        return mixedNumber(length, format);
    default:
        return decimal(length, format);
    }
}

/// Precisions 1 and 2 show minutes, 3 and 4 seconds, and the rest decimals of a second.
QString sexagesimal(double degrees, const NumberFormat& format)
{
    const int precision = precisionOf(format);
    if (precision == 0)
        return whole(roundedTo(degrees, 1)) + u'°';
    NumberFormat ofSeconds = format;
    ofSeconds.precision = std::max(0, precision - 4);
    // Rounded as one count before the split: at precision 2, 29.9999 degrees are 1799.994 minutes,
    // which round to 1800 and give 30°0' rather than 29°60'.
    const double seconds =
        precision <= 2 ? 60 * roundedTo(degrees * 60, 1) : roundedTo(degrees * 3600, std::pow(10, ofSeconds.precision));
    const double minutes = std::floor(seconds / 60);
    const QString text = whole(std::floor(minutes / 60)) + u'°' + whole(std::fmod(minutes, 60)) + u'\'';
    return precision <= 2 ? text : text + decimal(seconds - minutes * 60, ofSeconds) + u'"';
}

QString bearing(double radians, const NumberFormat& format)
{
    const double north = std::sin(radians);
    const double east = std::cos(radians);
    const QString side = east < 0 ? "W" : "E";
    const QString pole = north < 0 ? "S" : "N";
    // The angle is measured from the north-south line: a direction 30 degrees counterclockwise
    // from east gives N 60° E.
    const QString angle = sexagesimal(toDegrees(std::atan2(std::abs(east), std::abs(north))), format);
    // Compared as text, so that what rounds to 0 or 90 degrees at this precision becomes a bare
    // letter.
    if (angle == sexagesimal(0, format))
        return pole;
    return angle == sexagesimal(90, format) ? side : pole + u' ' + angle + u' ' + side;
}

QString unsignedAngle(double radians, AngleUnit unit, const NumberFormat& format)
{
    switch (unit) {
    case AngleUnit::DegreesMinutesSeconds:
        return sexagesimal(toDegrees(radians), format);
    case AngleUnit::Grads:
        return decimal(radians * 200 / kPi, format) + u'g';
    case AngleUnit::Radians:
        return decimal(radians, format) + u'r';
    default:
        return decimal(toDegrees(radians), format) + u'°';
    }
}

/// What rounds to zero has no sign.
QString withSign(double value, const auto& write)
{
    if (!std::isfinite(value))
        return QStringLiteral("?");
    // The writers split with floor, which needs a magnitude: -2.5 would come apart as -3 and a
    // half.
    const QString text = write(std::abs(value));
    return value < 0 && text != write(0.0) ? u'-' + text : text;
}

} // namespace

QString formatLength(double length, LengthUnit unit, const NumberFormat& format)
{
    return withSign(length, [&](double size) { return unsignedLength(size, unit, format); });
}

QString formatAngle(double radians, AngleUnit unit, const NumberFormat& format)
{
    // The letters carry the direction, so no sign is needed: -30 degrees give S 60° E.
    if (unit == AngleUnit::Surveyor)
        return bearing(radians, format);
    return withSign(radians, [&](double size) { return unsignedAngle(size, unit, format); });
}
