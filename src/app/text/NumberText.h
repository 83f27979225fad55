// Numbers as the user types them and as the program shows them. Reading is forgiving: "," is a decimal mark too, and
// what is no number gives 0. Writing always uses ".".
#pragma once

#include <QString>

struct OdGePoint2d;

/// The number at the start of the text: " 12,5 m" gives 12.5.
double ParseDouble(QString text);
/// "12,7" gives 12; a value beyond the range gives the nearest limit.
int ParseInt(const QString& text);

/// Without trailing zeros: 2.5, 10.
QString FormatDouble(double value, int decimals = 3);
/// 0 gives the empty text, so that its cell looks empty.
QString FormatInt(int value);
/// 0 gives "0".
QString FormatIntOd(int value);
/// "[1.0 2.5]"
QString FormatPoint2d(const OdGePoint2d& point);
QString FormatBool(bool flag);
/// The name of a raster image's unit, "kMeter" for 3; "???" for none.
QString UnitsName(int units);
