// What the centre of the captured map says of the site: the commune and an address from the reverse-geocoding
// service, and the commune's snow, wind and seismic zones from the climate-zone workbook.
//
// The workbook is regulatory data that the user supplies: "Zones_neige_vent_seismes.xlsx" in the data folder
// "TsGeoService" (the user's data folder first, then the program's). Its first sheet has a header row with
// "Code commune", "Zone neige EC & NV65", "Région de vent EC & NV65" and "Zone sismicité EC", in any letter case.
#pragma once

#include <QByteArray>
#include <QString>

struct Commune {
    QString code;
    QString label;
};

struct ClimateZones {
    QString snow;
    QString wind;
    QString seismic;
};

/// The nearest answer of the service. Throws OdError when the service fails, std::exception for an answer of another
/// shape; an answer without features gives empty texts.
Commune ReverseGeocode(double latitude, double longitude);
/// The same, from the service's answer.
Commune ReadReverseGeocode(const QByteArray& answer);

QString climateZonesWorkbookPath();
/// Found when the first row whose code cell contains the code has them. An empty code finds nothing.
bool LookupClimateZones(const QString& communeCode, ClimateZones& zones, const QString& workbook = {});
