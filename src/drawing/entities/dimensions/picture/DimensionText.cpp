/*
 * Builds the string a dimension shows, in multi-line text codes. Each system of units becomes a
 * pair of writers, one for the value and one for its tolerances, so the same code adds prefix,
 * suffix, tolerances or limits to primary, alternate and angular measurements. The results then
 * replace the placeholders in the user's text. Scaling and rounding happen inside the writers, so
 * callers pass primary lengths, or degrees for angles.
 */
#include "drawing/entities/dimensions/picture/DimensionText.h"

#include "drawing/database/tables/OdDbDimVars.h"
#include "drawing/text/NumberFormat.h"

#include <functional>

namespace {

using Writer = std::function<QString(double)>;

/// How one system of units writes the measurement and its tolerances.
struct Notation {
    Writer value;
    Writer tolerance;
};

NumberFormat formatOf(int precision, int zeroFlags, const OdDbDimVars& style)
{
    // The low two bits form one number, not two flags: 0 drops zero feet and zero inches, 1 keeps
    // both, 2 drops only the inches, 3 only the feet.
    const int feetRule = zeroFlags & 3;
    return {.precision = precision,
            .decimalMark = style.dimdsep > ' ' ? QChar(style.dimdsep) : QChar(u'.'),
            .dropsLeadingZero = (zeroFlags & 4) != 0,
            .dropsTrailingZeros = (zeroFlags & 8) != 0,
            .dropsZeroFeet = feetRule == 0 || feetRule == 3,
            .dropsZeroInches = feetRule == 0 || feetRule == 2,
            .fraction = NumberFormat::Fraction(std::clamp<int>(style.dimfrac, 0, 2)),
            .fractionScale = style.dimtfac};
}

Writer lengthWriter(LengthUnit unit, const NumberFormat& format, double factor = 1, double rounding = 0)
{
    return [=](double length) {
        length *= factor;
        // Rounding comes after the conversion, so its step is in the units written: 2.37 with a
        // step of 0.25 gives 9.48 steps, hence 9, hence 2.25. A step of zero must not become a
        // divisor.
        return formatLength(rounding > 0 ? std::round(length / rounding) * rounding : length, unit, format);
    };
}

/// A tolerance is stacked itself, so its fractions cannot be.
NumberFormat unstacked(NumberFormat format)
{
    format.fraction = NumberFormat::Fraction::Plain;
    return format;
}

Notation primaryUnits(const OdDbDimVars& style)
{
    const auto unit = LengthUnit(style.dimlunit);
    const NumberFormat format = formatOf(style.dimdec, style.dimzin, style);
    return {lengthWriter(unit, format, 1, style.dimrnd),
            lengthWriter(unit, unstacked(formatOf(style.dimtdec, style.dimtzin, style)))};
}

Notation alternateUnits(const OdDbDimVars& style)
{
    // 6 and 7 are 4 and 5 with plain fractions.
    const bool isPlain = style.dimaltu == 6 || style.dimaltu == 7;
    const auto unit = LengthUnit(isPlain ? style.dimaltu - 2 : style.dimaltu);
    const NumberFormat format = formatOf(style.dimaltd, style.dimaltz, style);
    // The style holds tolerances in primary units, so their writer needs the conversion factor
    // too, but not the rounding.
    return {lengthWriter(unit, isPlain ? unstacked(format) : format, style.dimaltf, style.dimaltrnd),
            lengthWriter(unit, unstacked(formatOf(style.dimalttd, style.dimalttz, style)), style.dimaltf)};
}

/// Takes degrees, which is what the tolerances of an angle are given in.
Notation angularUnits(const OdDbDimVars& style)
{
    // The flags for angles are 1 and 2 for leading and trailing zeros; the shift moves them to 4
    // and 8, where formatOf looks. A negative precision falls back to that of lengths.
    const NumberFormat format = formatOf(style.dimadec < 0 ? style.dimdec : style.dimadec, style.dimazin << 2, style);
    const Writer write = [format, unit = AngleUnit(style.dimaunit)](double degrees) {
        return formatAngle(toRadians(degrees), unit, format);
    };
    return {write, write};
}

QString stacked(QString upper, QString lower, const OdDbDimVars& style)
{
    // A bare slash would split the stack as a fraction, so 1/2 is written as 1\/2. The caret sets
    // upper over lower without a bar.
    return QStringLiteral("{\\H%1x;\\S%2^%3;}")
        .arg(QString::number(style.dimtfac), upper.replace("/", "\\/"), lower.replace("/", "\\/"));
}

QString toleranceText(const Notation& notation, const OdDbDimVars& style)
{
    if (!style.dimtol)
        return {};
    // Equal deviations need a single number behind a plus-minus sign.
    if (style.dimtp == style.dimtm)
        return QStringLiteral("{\\H%1x;%%p%2}").arg(QString::number(style.dimtfac), notation.tolerance(style.dimtp));
    // The lower deviation is stored with its sign reversed. Deviations 0.1 and 0.2 give +0.1 over
    // -0.2; a negative number brings its own minus, and zero gets no sign.
    const auto withSign = [&](double deviation) { return (deviation > 0 ? "+" : "") + notation.tolerance(deviation); };
    return stacked(withSign(style.dimtp), withSign(-style.dimtm), style);
}

/// `pattern` is a suffix, or holds `mark` between a prefix and a suffix. Its prefix replaces `symbol`.
QString written(double value, const Notation& notation, const QString& symbol, const QString& pattern,
                const QString& mark, const OdDbDimVars& style)
{
    const qsizetype at = pattern.indexOf(mark);
    // "R=<> mm" gives the prefix "R=" in place of the symbol. "<> mm" has nothing before the mark,
    // so the symbol stays, and " mm" alone is all suffix.
    const QString prefix = at > 0 ? pattern.left(at) : symbol;
    const QString suffix = at < 0 ? pattern : pattern.mid(at + mark.size());
    // Limits replace the value itself: 10 with deviations 0.1 and 0.2 becomes 10.1 over 9.8, in
    // the precision of tolerances, and no tolerance text follows.
    if (style.dimlim)
        return prefix +
               stacked(notation.tolerance(value + style.dimtp), notation.tolerance(value - style.dimtm), style) +
               suffix;
    return prefix + notation.value(value) + suffix + toleranceText(notation, style);
}

} // namespace

QString dimensionContents(double measurement, MeasureKind kind, const QString& userText, const OdDbDimVars& style)
{
    if (userText == u" ")
        return {};
    QString text = userText.isEmpty() ? QStringLiteral("<>") : userText;
    // Angles leave here, before the length factor and the alternate units, which do not apply to
    // them.
    if (kind == MeasureKind::Angle)
        return "\\A1;" + text.replace("<>", written(toDegrees(measurement), angularUnits(style), {}, {}, "<>", style));

    const QString symbol = kind == MeasureKind::Radius ? "R" : kind == MeasureKind::Diameter ? "%%c" : "";
    // A negative factor is meant for paper space only.
    const double length = measurement * (style.dimlfac > 0 ? style.dimlfac : 1);
    QString primary = written(length, primaryUnits(style), symbol, style.dimpost, "<>", style);
    if (style.dimalt) {
        const QString alternate = written(length, alternateUnits(style), symbol, style.dimapost, "[]", style);
        // An explicit place for the alternate units wins; otherwise they follow the primary ones.
        // This is done before "<>" is replaced, so brackets in the measurement's own prefix or
        // suffix are not taken for the placeholder.
        if (text.contains(u"[]"))
            text.replace("[]", u'[' + alternate + u']');
        else
            primary += (primary.endsWith(u"\\X") || primary.endsWith(u"\\P") ? "[" : " [") + alternate + u']';
    }
    return "\\A1;" + text.replace("<>", primary);
}
