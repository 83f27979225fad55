/*
 * Turns typed text into numbers, displacements and world points without keeping any state.
 * parseLeadingNumber does the reading, parseTypedReal insists that nothing is left over, and
 * numbersOf applies that to each field between separators. parseTypedPoint tries the relative
 * forms before the absolute ones; the last point and the UCS come from its caller.
 */
#include "drawing/editor/input/TypedValues.h"

#include <QRegularExpression>
#include <QStringList>

namespace {

/// Exact on the axes, so that "@10<90" is vertical to the last digit.
OdGeVector2d directionOf(double degrees)
{
    const OdGeVector2d direction = OdGeVector2d::fromAngle(toRadians(degrees));
    // The cosine of 90 degrees comes out near 6e-17 instead of 0, so multiples of 90 are rounded
    // to whole components; -90 and 450 count as well.
    return std::fmod(degrees, 90) == 0 ? OdGeVector2d{std::round(direction.x), std::round(direction.y)} : direction;
}

// One field that is no number empties the whole list, so callers need only check the count: "5,,3"
// gives no numbers, not two.
std::vector<double> numbersOf(const QString& text, QChar separator)
{
    std::vector<double> numbers;
    for (const QString& field : text.split(separator)) {
        const auto number = parseTypedReal(field);
        if (!number)
            return {};
        numbers.push_back(*number);
    }
    return numbers;
}

} // namespace

std::optional<LeadingNumber> parseLeadingNumber(const QString& text)
{
    // The exponent counts only with its digits, so "2e" gives 2 and leaves "e".
    static const QRegularExpression pattern(R"(^\s*[+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?)");
    const QRegularExpressionMatch match = pattern.match(text);
    bool isNumber = false;
    // Without a match the captured text is empty and the conversion fails, as it does when "1e999"
    // overflows; one flag covers both.
    const double value = match.captured().toDouble(&isNumber);
    if (!isNumber)
        return std::nullopt;
    return LeadingNumber{value, text.mid(match.capturedEnd()).trimmed()};
}

std::optional<double> parseTypedReal(const QString& text)
{
    const auto number = parseLeadingNumber(text);
    return number && number->rest.isEmpty() ? std::optional(number->value) : std::nullopt;
}

std::optional<OdGeVector2d> ParsePolarInput(const QString& text)
{
    const auto polar = text.startsWith(u'@') ? numbersOf(text.mid(1), u'<') : std::vector<double>();
    if (polar.size() != 2)
        return std::nullopt;
    // "@10<90" becomes (0, 1) times 10, which is (0, 10).
    return directionOf(polar[1]) * polar[0];
}

std::optional<OdGeVector2d> ParseRelativeXY(const QString& text)
{
    // "@,3" is the short way to go 3 straight along Y; no other number may be left out.
    const QString numbers = text.startsWith(u"@,") ? "0" + text.mid(1) : text.mid(1);
    const auto step = text.startsWith(u'@') ? numbersOf(numbers, u',') : std::vector<double>();
    if (step.size() != 2)
        return std::nullopt;
    return OdGeVector2d{step[0], step[1]};
}

std::optional<OdGePoint3d> parseTypedPoint(const QString& text, const OdGeMatrix3d& ucsToWorld,
                                           const OdGePoint3d& lastPoint)
{
    const auto fromLastPoint = [&](const OdGeVector2d& step) { return lastPoint + OdGeVector3d{step.x, step.y, 0}; };
    // In a UCS turned by 30 degrees, "@10<15" runs at 45 degrees in the world.
    if (const auto step = ParsePolarInput(text))
        return fromLastPoint(step->rotatedBy(ucsToWorld.xAxis().convert2d().angle()));
    // The prompt's own form has two numbers; a third, as other programs take it, climbs from the last point.
    if (const auto step = numbersOf(text.section(u'@', 1), u','); text.startsWith(u'@') && step.size() == 3)
        return lastPoint + OdGeVector3d{step[0], step[1], step[2]};
    if (const auto step = ParseRelativeXY(text))
        return fromLastPoint(*step);

    // A malformed relative form cannot pass as an absolute one, since no field that holds "@"
    // reads as a number.
    if (const auto polar = numbersOf(text, u'<'); polar.size() == 2)
        return ucsToWorld * (OdGePoint2d{} + directionOf(polar[1]) * polar[0]).atHeight();
    const auto coordinates = numbersOf(text, u',');
    if (coordinates.size() != 2 && coordinates.size() != 3)
        return std::nullopt;
    // Two numbers lie on the plane of the UCS: with its origin at (10, 0, 0) and no turn, "2,5"
    // gives (12, 5, 0).
    return ucsToWorld * OdGePoint3d{coordinates[0], coordinates[1], coordinates.size() == 3 ? coordinates[2] : 0};
}
