/*
 * Turns a site and a month into a mean daily energy in kWh. ComputeMonthEnergy chains the other
 * functions: it works out the month's length, requests all its days in one call, reads the answer
 * into a list and averages that list. Only the request touches the network; reading and averaging
 * work on their arguments alone and keep no state between calls.
 */
#include "solarsite/yield/MonthlyYield.h"

#include "drawing/database/runtime/OdError.h"
#include "solarsite/services/SiteServices.h"

#include <nlohmann/json.hpp>

QByteArray RequestDailyIrradiance(double latitude, double longitude, int startDate, int endDate)
{
    // The service wants the longitude first.
    const QString path = QString::asprintf("/api/temporal/daily/point?parameters=ALLSKY_SFC_SW_DWN&community=RE"
                                           "&longitude=%f&latitude=%f&start=%d&end=%d&format=JSON",
                                           longitude, latitude, startDate, endDate);
    return requestFromService(kIrradianceService, path);
}

std::vector<double> ReadDailyIrradiance(const QByteArray& answer)
{
    // An answer that is not JSON throws here. A missing member further down gives an empty list
    // instead, which MonthEnergyFromDays turns into 0.
    const nlohmann::json root = nlohmann::json::parse(answer.begin(), answer.end());
    std::vector<double> days;
    // Null means that the object lacks the member. Anything but an object throws, so a list or a
    // text in place of "properties" is an error, not an empty month.
    const auto found = [](const nlohmann::json& object, const char* key) -> const nlohmann::json* {
        if (!object.is_object())
            throw OdError(eInvalidInput, QString("« %1 » est attendu dans un objet").arg(key));
        const auto member = object.find(key);
        return member == object.end() ? nullptr : &*member;
    };
    const nlohmann::json* properties = found(root, "properties");
    const nlohmann::json* parameter = properties ? found(*properties, "parameter") : nullptr;
    const nlohmann::json* values = parameter ? found(*parameter, "ALLSKY_SFC_SW_DWN") : nullptr;
    if (!values || values->is_null())
        return days;
    // The members are named by date, and so come in date order.
    for (const nlohmann::json& value : *values)
        days.push_back(value.get<double>());
    return days;
}

int DaysInMonth(int year, int month)
{
    // Century years are leap years only when 400 divides them: 2000 has 29 days in February, 1900
    // has 28.
    if (month == 2)
        return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0 ? 29 : 28;
    return month == 4 || month == 6 || month == 9 || month == 11 ? 30 : 31;
}

double MonthEnergyFromDays(const std::vector<double>& days, int dayCount, double panelArea, double efficiency,
                           const YieldLosses& losses)
{
    // The losses multiply rather than add up. With the default ones about 0.854 remains, so an
    // efficiency of 0.2 counts as about 0.171.
    double kept = efficiency;
    for (double loss : losses)
        kept *= 1 - loss;
    double sum = 0;
    int counted = 0;
    for (int day = 0; day < dayCount && day < int(days.size()); ++day) {
        // The service marks a day that it has no value for with -999.
        if (days[std::size_t(day)] <= 0)
            continue;
        sum += days[std::size_t(day)] * panelArea * kept;
        ++counted;
    }
    // Skipped days leave the divisor too. Days of 4, -999 and 6 on 10 m² with 0.2 kept give 8 and
    // 12, so the mean is 10. With no day counted, the test avoids dividing by zero.
    return counted ? sum / counted : 0;
}

double ComputeMonthEnergy(double latitude, double longitude, int year, int month, double panelArea, double efficiency,
                          const YieldLosses& losses)
{
    const int dayCount = DaysInMonth(year, month);
    // Dates are plain numbers in YYYYMMDD form: February 2023 runs from 20230201 to 20230201 + 28
    // - 1 = 20230228. The sum never leaves the month.
    const int first = year * 10000 + month * 100 + 1;
    const QByteArray answer = RequestDailyIrradiance(latitude, longitude, first, first + dayCount - 1);
    return MonthEnergyFromDays(ReadDailyIrradiance(answer), dayCount, panelArea, efficiency, losses);
}
