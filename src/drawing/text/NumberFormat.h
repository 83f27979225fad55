// Lengths and angles as a drawing's unit settings write them.
#pragma once

#include <QString>

/// The values of LUNITS and DIMLUNIT.
enum class LengthUnit { Scientific = 1, Decimal, Engineering, Architectural, Fractional };
/// The values of AUNITS and DIMAUNIT.
enum class AngleUnit { Degrees, DegreesMinutesSeconds, Grads, Radians, Surveyor };

struct NumberFormat {
    enum class Fraction { Horizontal, Diagonal, Plain };

    /// Decimals, or the power of two of a fraction's denominator: 0 to 8.
    int precision = 4;
    QChar decimalMark = u'.';
    bool dropsLeadingZero = false;
    bool dropsTrailingZeros = false;
    bool dropsZeroFeet = true;
    bool dropsZeroInches = true;
    /// All but plain ones are written with the codes of multi-line text.
    Fraction fraction = Fraction::Plain;
    double fractionScale = 1;
};

QString formatLength(double length, LengthUnit unit, const NumberFormat& format);
QString formatAngle(double radians, AngleUnit unit, const NumberFormat& format);
