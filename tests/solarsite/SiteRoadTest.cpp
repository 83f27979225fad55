/*
 * Follows a site from the map page to the yield estimate: IGNMAP captures the map and parcel
 * pictures, a roof is drawn on them, and CR estimates its yield and writes a chart. The services
 * must point at the local or the stopped server before IGNMAP opens its dialog, and captureSite
 * runs as a step while that dialog is open. The page is driven by scripts that answer later, so
 * the helpers wait for each result. The pictures' position, size and stored georeference are then
 * compared with the corners that the page reported.
 */
#include "SiteServer.h"
#include "app/geometry/LatLonToUtm.h"
#include "drawing/database/files/FileSearch.h"
#include "drawing/entities/images/OdDbRasterImage.h"
#include "program/ProgramTest.h"
#include "solar/CModuleEntity.h"
#include "solarsite/dialogs/CTsGeoServiceDlg.h"
#include "solarsite/site/SiteGeoreference.h"
#include "toolkit/settings/CRegistryHelper.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTest>
#include <QTreeWidget>
#include <QWebEnginePage>
#include <QWebEngineView>

namespace {

// A page takes seconds to load alone, and much longer while every other test runs beside it.
constexpr int kPageTimeoutMs = 120'000;

class SiteRoad : public ProgramTest {
protected:
    void SetUp() override
    {
        // Sends the yield chart to the scratch folder, where the test reads it back.
        CRegistryHelper(CRegistryHelper::kSolarKey).WriteString("YieldChartFolder", scratch(""));
        run("new\nsave $SCRATCH/site.dwg");
    }

    /// The climate-zone workbook in the user's data folder, as a user would place theirs.
    static void placeWorkbook()
    {
        const QString folder = userDataFolder() + "/TsGeoService";
        QDir().mkpath(folder);
        const QString script = QString(R"(
import openpyxl, sys
book = openpyxl.Workbook()
book.active.append(["Code commune", "Zone neige EC & NV65", "Région de vent EC & NV65", "Zone sismicité EC"])
book.active.append(["86070", "A2", "1", "3"])
book.save(sys.argv[1])
)");
        // The name under which the program looks for the workbook in that folder.
        ASSERT_EQ(QProcess::execute("/usr/bin/python3", {"-c", script, folder + "/Zones_neige_vent_seismes.xlsx"}), 0);
    }

    // The script's answer arrives through the event loop, which qWaitFor keeps running. If none
    // comes in time, the test fails and an invalid QVariant is returned, which reads as false.
    static QVariant evaluate(QWebEngineView& view, const QString& script)
    {
        std::optional<QVariant> result;
        view.page()->runJavaScript(script, [&](const QVariant& value) { result = value; });
        EXPECT_TRUE(QTest::qWaitFor([&] { return result.has_value(); }, kPageTimeoutMs)) << script.toStdString();
        return result.value_or(QVariant());
    }

    /// Finds the site in the map page and presses its "Capturer". Returns the corners of the view.
    static QVariantList captureSite(bool areServicesUp)
    {
        // Works only while the map dialog is the top window; otherwise the test fails and gets an
        // empty list.
        auto* dialog = dynamic_cast<CTsGeoServiceDlg*>(&topWindow());
        EXPECT_TRUE(dialog);
        if (!dialog)
            return {};
        QWebEngineView& view = dialog->view();
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                // In JavaScript the type of null is also "object", so null is ruled out
                // separately.
                return evaluate(view, "typeof map === 'object' && typeof program === 'object' && program !== null")
                    .toBool();
            },
            kPageTimeoutMs));
        // The page's search finds the site through the geocoding service.
        evaluate(view, "document.getElementById('search').value = 'Poitiers'; find(); true");
        // The search is done once the map has moved to the site and stands at zoom 18.
        const auto isFound = [&] {
            return evaluate(view, "Math.abs(map.getCenter().lat - 46.5802) < 1e-4 && map.getZoom() === 18").toBool();
        };
        // Without services the search finds nothing, so the map is moved by hand to give the
        // capture a place.
        if (areServicesUp)
            EXPECT_TRUE(QTest::qWaitFor(isFound, kPageTimeoutMs));
        else
            evaluate(view, "map.setView([46.5802, 0.3404], 18, {animate: false}); true");
        // Latitude and longitude of the south-west corner, then of the north-east. They are read
        // before the capture starts, from the view that it will take.
        const QVariantList corners =
            evaluate(view, "const b = map.getBounds();"
                           "[b.getSouthWest().lat, b.getSouthWest().lng, b.getNorthEast().lat, b.getNorthEast().lng]")
                .toList();
        evaluate(view, "document.getElementById('capture').click(); true");
        // With the services stopped there is no capture to wait for, and the calling test waits
        // for the messages instead.
        if (areServicesUp)
            EXPECT_TRUE(QTest::qWaitFor([&] { return dialog->isCaptured(); }, kPageTimeoutMs));
        return corners;
    }
};

TEST_F(SiteRoad, CapturesTheMapAndEstimatesTheYieldOfARoofOnIt)
{
    const SiteServer server;
    // Both the services and the workbook have to be ready before the dialog opens.
    server.useForServices();
    placeWorkbook();
    QVariantList corners;
    run({"type IGNMAP", [&] { corners = captureSite(true); }});
    ASSERT_EQ(corners.size(), 4);

    const auto images = entities<OdDbRasterImage>();
    // The map is inserted first and the parcels after it, so the indices below tell them apart.
    ASSERT_EQ(images.size(), 2u);
    EXPECT_EQ(images[0]->layer(), kMapLayer);
    EXPECT_EQ(images[1]->layer(), kParcelLayer);
    EXPECT_TRUE(images[1]->data().isTransparent);
    EXPECT_TRUE(QFile::exists(scratch("IMAGE_1.png")));
    EXPECT_TRUE(QFile::exists(scratch("PARCEL_1.png")));

    const UtmPosition southWest = LatLonToUtm(corners[0].toDouble(), corners[1].toDouble());
    // The second corner is converted in the zone of the first, so that the two eastings can be
    // subtracted.
    const UtmPosition northEast = LatLonToUtm(corners[2].toDouble(), corners[3].toDouble(), southWest.zone);
    // UTM gives metres and the drawing is in millimetres.
    EXPECT_NEAR(images[0]->origin().x, southWest.easting * 1000.0, 1);
    EXPECT_NEAR(images[0]->origin().y, southWest.northing * 1000.0, 1);
    EXPECT_NEAR(images[0]->widthVector().x, (northEast.easting - southWest.easting) * 1000.0, 1);
    EXPECT_NEAR(images[0]->heightVector().y, (northEast.northing - southWest.northing) * 1000.0, 1);

    SiteGeoreference site;
    ASSERT_TRUE(ReadSiteGeoreference(*images[0], site));
    // The stored position is the middle of the view, not the corner where the picture is placed.
    EXPECT_NEAR(site.latitude, (corners[0].toDouble() + corners[2].toDouble()) / 2, 1e-9);
    EXPECT_NEAR(site.longitude, (corners[1].toDouble() + corners[3].toDouble()) / 2, 1e-9);
    EXPECT_EQ(site.communeCode, "86070");
    EXPECT_EQ(site.address, "12 Rue du Four 86190 Chiré-en-Montreuil");
    // The row that placeWorkbook wrote for 86070, the code that the geocoding returned.
    EXPECT_EQ(QStringList({site.snowZone, site.windRegion, site.seismicZone}), QStringList({"A2", "1", "3"}));

    const OdGePoint3d centre = images[0]->origin() + (images[0]->widthVector() + images[0]->heightVector()) / 2;
    // A roof of 20000 by 10000 with one corner at the centre of the map. Coordinates this large
    // are written with format f, because the default one could turn to an exponent.
    run(QString("type _TSSOLARTOITURERECTANGLE %1,%2 %3,%2 %3,%4")
            .arg(centre.x, 0, 'f', 0)
            .arg(centre.y, 0, 'f', 0)
            .arg(centre.x + 20000, 0, 'f', 0)
            .arg(centre.y + 10000, 0, 'f', 0));
    ASSERT_FALSE(entities<CModuleEntity>().empty());

    int rows = 0;
    const QStringList printed = run({"type CR",
                                     [&] {
                                         auto* list = topWindow().findChild<QTreeWidget*>("months");
                                         // A failed assertion leaves only this function, and the
                                         // count of rows then stays 0 and fails below.
                                         ASSERT_TRUE(list);
                                         rows = list->topLevelItemCount();
                                     },
                                     "press OK"});
    EXPECT_EQ(rows, 12);
    EXPECT_EQ(printed.filter("Énergie moyenne produite pour le mois de").size(), 12);
    // Twelve bars of the same height: runs of orange along a row just over the axis.
    const QImage chart(scratch("Rendement.png"));
    ASSERT_FALSE(chart.isNull());
    int bars = 0;
    bool inBar = false;
    for (int x = 0; x < chart.width(); ++x) {
        const bool isOrange = chart.pixelColor(x, chart.height() - 45) == QColor(253, 138, 1);
        // Only the first orange pixel after another colour counts, so a bar many pixels wide adds
        // one.
        bars += isOrange && !inBar;
        inBar = isOrange;
    }
    EXPECT_EQ(bars, 12);
}

TEST_F(SiteRoad, AFailedGeocodingKeepsThePicturesAndTheOriginSettingCentresThem)
{
    const SiteServer server(4, false);
    server.useForServices();
    // With this setting at 0 the pictures are centred on the origin instead of being placed by
    // their UTM coordinates.
    CRegistryHelper(CRegistryHelper::kSolarKey).WriteInt("isGeoreference", 0);
    const QStringList printed = run({"type IGNMAP", [&] { captureSite(true); }});
    EXPECT_EQ(printed.filter(QRegularExpression("^box: La commune du site n'a pas pu être trouvée")).size(), 1)
        << printed.join('\n').toStdString();
    const auto images = entities<OdDbRasterImage>();
    ASSERT_EQ(images.size(), 2u);
    SiteGeoreference site;
    // Read from the parcel picture this time: it carries the georeference as well as the map.
    ASSERT_TRUE(ReadSiteGeoreference(*images[1], site));
    // Without a commune code there is nothing to look up in the workbook, so the zones stay empty
    // too.
    EXPECT_TRUE(site.communeCode.isEmpty() && site.snowZone.isEmpty());
    const OdGePoint3d centre = images[0]->origin() + (images[0]->widthVector() + images[0]->heightVector()) / 2;
    EXPECT_TRUE(centre.isEqualTo(OdGePoint3d::kOrigin, OdGeTol{.equalPoint = 1e-3}));
    // Both pictures are moved alike, so the parcels still lie over the map.
    EXPECT_TRUE(images[1]->origin().isEqualTo(images[0]->origin(), OdGeTol{.equalPoint = 1e-3}));
}

TEST_F(SiteRoad, WithTheServicesStoppedEachCommandSaysSoAndLeavesTheDrawing)
{
    SiteServer::useStoppedServices();
    // captureSite returns here without waiting for an outcome. The wait leaves time for the
    // messages, and Esc then closes the dialog, which is still open.
    const QStringList printed = run({"type IGNMAP", [] { captureSite(false); }, "wait 3000", "key Esc"});
    EXPECT_EQ(printed.filter(QRegularExpression("^box: La recherche a échoué")).size(), 1)
        << printed.join('\n').toStdString();
    // The search and the capture each report their own failure, once.
    EXPECT_EQ(printed.filter(QRegularExpression("^box: La carte n'a pas pu être capturée")).size(), 1);
    EXPECT_TRUE(entities().empty());
    EXPECT_FALSE(QFile::exists(scratch("IMAGE_1.png")));
}

} // namespace
