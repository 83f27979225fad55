/*
 * Tests the two lookups for a site: the commune at a position, asked of a geocoding service, and
 * the climate zones of a commune, read from a workbook. The commune's code links them, since it is
 * the key that the second searches for. The service is a local SiteServer, and the workbook is
 * written afresh by a Python script.
 */
#include "solarsite/site/SiteLookups.h"
#include "SiteServer.h"

#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(ReverseGeocoding, TakesTheNearestFeatureAndPassesOverIncompleteOnes)
{
    const Commune nearest = ReadReverseGeocode(SiteServer::geocodingAnswer());
    EXPECT_EQ(nearest.code, "86070");
    EXPECT_EQ(nearest.label, "12 Rue du Four 86190 Chiré-en-Montreuil");
    const Commune none = ReadReverseGeocode(R"({"features":[]})");
    EXPECT_TRUE(none.code.isEmpty() && none.label.isEmpty());
    // Passed over in turn: a feature that is no object, one without a distance, and one whose
    // distance is text. The last is complete and wins.
    EXPECT_EQ(ReadReverseGeocode(R"({"features":[1,{"properties":{"citycode":"1"}},
                 {"properties":{"distance":"far","citycode":"2"}},{"properties":{"distance":5,"citycode":"3"}}]})")
                  .code,
              "3");
    // An answer that isn't JSON throws, while an empty list of features above gives an empty
    // commune.
    EXPECT_ANY_THROW(ReadReverseGeocode("Bad Gateway"));
}

TEST(ReverseGeocoding, AsksTheServiceOfTheSettingAndReportsOneThatIsDown)
{
    const SiteServer server;
    // Points the services at the local server, so it has to come before the first request.
    server.useForServices();
    EXPECT_EQ(ReverseGeocode(46.58, 0.34).code, "86070");
    // The coordinates are sent with six decimals.
    EXPECT_EQ(server.requests().value(0), "/geocodage/reverse?lat=46.580000&lon=0.340000");
    SiteServer::useStoppedServices();
    EXPECT_ANY_THROW(ReverseGeocode(46.58, 0.34));
}

class ClimateZones : public testing::Test {
protected:
    /// A small workbook in the shape of the regulatory one, made with openpyxl.
    QString workbook()
    {
        const QString path = m_folder.filePath("zones.xlsx");
        const QString script = QString(R"(
import openpyxl, sys
book = openpyxl.Workbook()
sheet = book.active
sheet.append(["Nom", "CODE COMMUNE", "Zone neige EC & NV65", "Région de vent EC & NV65", "Zone sismicité EC"])
sheet.append(["Ailleurs", "01001", "A1", "2", "1"])
sheet.append(["Chiré", "86070", "A2", 1, None])
sheet.append(["Poitiers", "86194", "A2", "1", "3"])
book.create_sheet("Autre").append(["Code commune"])
book.save(sys.argv[1])
)");
        // The path is returned even if the script fails; the lookups then fail on the missing
        // file.
        EXPECT_EQ(QProcess::execute("/usr/bin/python3", {"-c", script, path}), 0);
        return path;
    }

    // Removed with its contents when the test ends.
    QTemporaryDir m_folder;
};

TEST_F(ClimateZones, FindsTheFirstRowThatContainsTheCode)
{
    const QString path = workbook();
    // Inside these tests the plain name ClimateZones means the fixture, so the struct needs the
    // leading "::".
    const struct {
        const char* code;
        bool isFound;
        ::ClimateZones zones;
    } cases[] = {
        {"86194", true, {"A2", "1", "3"}}, {"86070", true, {"A2", "N/A", "N/A"}}, // a number or nothing is no text
        {"1001", true, {"A1", "2", "1"}},  {"", false, {"-", "-", "-"}},          {"75056", false, {"-", "-", "-"}},
    };
    // The code "1001" finds the row of "01001", because containing it is enough. Empty text is
    // contained in any code, so it has to be refused.
    for (const auto& [code, isFound, expected] : cases) {
        ::ClimateZones zones{"-", "-", "-"};
        // Without a match the zones keep the "-" that they had before.
        EXPECT_EQ(LookupClimateZones(code, zones, path), isFound) << code;
        EXPECT_EQ(zones.snow, expected.snow) << code;
        EXPECT_EQ(zones.wind, expected.wind) << code;
        EXPECT_EQ(zones.seismic, expected.seismic) << code;
    }
    ::ClimateZones zones;
    EXPECT_FALSE(LookupClimateZones("86194", zones, m_folder.filePath("missing.xlsx")));
}

} // namespace
