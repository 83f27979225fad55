#include "app/text/NumberText.h"

#include "drawing/geometry/OdGePoint.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <climits>
#include <cmath>

namespace {

double leadingNumber(QStringView text, bool isWhole)
{
    const QByteArray bytes = text.trimmed().toLatin1();
    const char* first = bytes.begin();
    const bool isNegative = bytes.startsWith('-');
    if (isNegative || bytes.startsWith('+'))
        ++first;

    // from_chars would take "inf", "nan" and a second sign.
    const auto isDigit = [](char character) { return character >= '0' && character <= '9'; };
    if (!isDigit(*first) && *first != '.')
        return 0;

    double value = 0;
    std::from_chars(first, isWhole ? std::find_if_not(first, bytes.end(), isDigit) : bytes.end(), value);
    return isNegative ? -value : value;
}

} // namespace

double ParseDouble(QString text)
{
    return leadingNumber(text.replace(',', '.'), false);
}

int ParseInt(const QString& text)
{
    return static_cast<int>(std::clamp<double>(leadingNumber(text, true), INT_MIN, INT_MAX));
}

QString FormatDouble(double value, int decimals)
{
    QString text = QString::number(value, 'f', decimals);
    if (!text.contains('.'))
        return text;
    while (text.endsWith('0'))
        text.chop(1);
    if (text.endsWith('.'))
        text.chop(1);
    return text;
}

QString FormatInt(int value)
{
    return value == 0 ? QString() : QString::number(value);
}

QString FormatIntOd(int value)
{
    return QString::number(value);
}

QString FormatPoint2d(const OdGePoint2d& point)
{
    constexpr double kShownAsZero = 0.051;
    const auto shown = [](double coordinate) { return std::abs(coordinate) <= kShownAsZero ? 0 : coordinate; };
    return QString::asprintf("[%.1f %.1f]", shown(point.x), shown(point.y));
}

QString FormatBool(bool flag)
{
    return flag ? "true" : "false";
}

QString UnitsName(int units)
{
    static constexpr std::array kNames{
        "kNone",       "kMillimeter", "kCentimeter",  "kMeter",      "kKilometer",    "kInch",       "kFoot",
        "kYard",       "kMile",       "kMicroinches", "kMils",       "kAngstroms",    "kNanometers", "kMicrons",
        "kDecimeters", "kDekameters", "kHectometers", "kGigameters", "kAstronomical", "kLightYears", "kParsecs"};
    return units >= 0 && units < std::ssize(kNames) ? kNames[units] : "???";
}
