// Numbers, angles and points as they are typed at a prompt. The decimal mark is always ".", as "," separates
// coordinates. Each function gives nothing for a text of another form.
#pragma once

#include "drawing/geometry/OdGeMatrix3d.h"

#include <QString>

#include <optional>

/// The whole text must be one finite number.
std::optional<double> parseTypedReal(const QString& text);

struct LeadingNumber {
    double value;
    QString rest;
};
/// "2.5x" gives 2.5 and "x".
std::optional<LeadingNumber> parseLeadingNumber(const QString& text);

/// "@10<45", as the displacement that it stands for. In both relative forms each number must be there and whole, as in
/// the absolute ones: "@10<" is no point. Only "@,3" may leave out its first number, for "@0,3".
std::optional<OdGeVector2d> ParsePolarInput(const QString& text);
/// "@5,3"
std::optional<OdGeVector2d> ParseRelativeXY(const QString& text);

/// "x,y", "x,y,z" or "distance<angle" in the UCS, or a relative form, which keeps the height of the last point. The
/// relative angle starts from the X axis of the UCS; "@dx,dy" follows the world's axes.
std::optional<OdGePoint3d> parseTypedPoint(const QString& text, const OdGeMatrix3d& ucsToWorld,
                                           const OdGePoint3d& lastPoint);
