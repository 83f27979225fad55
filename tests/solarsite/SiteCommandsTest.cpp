/*
 * Tests the commands that bring a site into the drawing and work on it: a captured map or a
 * downloaded site plan becomes a raster image, the view is aligned, and shadows are drawn from a
 * dialog. The site plan travels as text on the clipboard: the map page writes it,
 * readSitePlanClipboard takes it apart, and the zoom in its address gives the size on the ground.
 * Tests of the dialogs pass run a list of steps in which typed input alternates with functions,
 * and message boxes come back as lines that start with "box:". A local SiteServer provides the
 * picture for the download.
 */
#include "SiteServer.h"
#include "drawing/database/views/OdAbstractViewPE.h"
#include "drawing/entities/hatch/OdDbHatch.h"
#include "drawing/entities/images/OdDbRasterImage.h"
#include "drawing/entities/polylines/OdDbPolyline.h"
#include "program/ProgramTest.h"
#include "solarsite/dialogs/CTsSolarGoogleMapDialog.h"
#include "solarsite/dialogs/EmbeddedBrowser.h"
#include "solarsite/site/MapCapture.h"
#include "solarsite/site/SitePlan.h"
#include "toolkit/settings/CRegistryHelper.h"

#include <QBuffer>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPushButton>
#include <QTest>
#include <QWebEngineSettings>
#include <QWebEngineView>

namespace {

TEST(SitePlan, ReadsTheClipboardAndTheGroundExtentOfThePicture)
{
    // The address runs to the end of the text, so its own query parameters stay with it.
    const auto read = readSitePlanClipboard("coordinate:45;2;url:http://host/plan.jpg?a=1&zoom=17&b=2");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->latitude, "45");
    EXPECT_EQ(read->longitude, "2");
    EXPECT_EQ(read->address, "http://host/plan.jpg?a=1&zoom=17&b=2");
    ASSERT_EQ(sitePlanZoom(read->address), 17);
    const SitePlanExtent extent = sitePlanExtent(45, 2, 17);
    // The blank in front is part of the expected text. The corners lie 0.0024° of latitude from
    // the centre but 0.00344° of longitude, since a degree of longitude is shorter by cos 45°.
    EXPECT_EQ(extent.lowerLeftText(), " 44.9976,1.99656");
    EXPECT_EQ(extent.upperRightText(), "45.0024,2.00344");
    EXPECT_EQ(extent.zoom, 17);
    // Kilometres: the diagonal is the side times the root of two, 0.5409 × 1.41421 = 0.764948.
    EXPECT_EQ(QString::asprintf("%g %g", extent.diagonal, extent.side), "0.764948 0.5409");

    // A single coordinate is taken as the latitude, and the longitude stays empty.
    const auto single = readSitePlanClipboard("coordinate:45;url:http://host/x.jpg");
    ASSERT_TRUE(single);
    EXPECT_EQ(single->longitude, "");
    EXPECT_EQ(single->address, "http://host/x.jpg");
    // Without the words "coordinate:" and "url:" the text is refused, so other clipboard contents
    // are not taken for a plan.
    EXPECT_FALSE(readSitePlanClipboard("45;2;http://host/x.jpg"));
}

TEST(SitePlan, TakesOnlyAZoomOfTheMapsRange)
{
    // The zoom counts only after an "&", as a whole number from 0 to 19. One that follows the "?"
    // directly is not found, and 17.5 is refused rather than cut to 17.
    const std::pair<const char*, std::optional<int>> cases[] = {
        {"http://host/x.jpg?a=1&zoom=17&b=2", 17},
        {"http://host/x.jpg?a=1&zoom=19", 19},
        {"http://host/x.jpg?a=1&zoom=0", 0},
        {"http://host/x.jpg?a=1", std::nullopt},
        {"http://host/x.jpg?zoom=17", std::nullopt},
        {"http://host/x.jpg?a=1&zoom=", std::nullopt},
        {"http://host/x.jpg?a=1&zoom=&b=2", std::nullopt},
        {"http://host/x.jpg?a=1&zoom=dix", std::nullopt},
        {"http://host/x.jpg?a=1&zoom=17.5", std::nullopt},
        {"http://host/x.jpg?a=1&zoom=-1", std::nullopt},
        {"http://host/x.jpg?a=1&zoom=20", std::nullopt},
    };
    for (const auto& [address, zoom] : cases)
        EXPECT_EQ(sitePlanZoom(address), zoom) << address;
}

/// A map picture of 4 × 2 pixels.
QByteArray smallPng()
{
    // The same size as the x and y in the messages below.
    QImage image(4, 2, QImage::Format_RGB32);
    image.fill(Qt::green);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    // Plain base64, without a prefix that names the picture type.
    return buffer.data().toBase64();
}

// Tells whether the first button named OK in the top window is visible. A window without one gives
// false as well.
bool isOkShown()
{
    for (const QPushButton* button : topWindow().findChildren<QPushButton*>())
        if (button->text() == "OK")
            return button->isVisible();
    return false;
}

class SiteCommands : public ProgramTest {
protected:
    // The drawing is saved in the scratch folder, where the tests then look for the pictures that
    // the commands write.
    void SetUp() override { run("new\nsave $SCRATCH/site.dwg"); }
};

TEST_F(SiteCommands, AMapAcrossAZoneBorderIsPlacedInTheZoneOfItsSouthWestCorner)
{
    QString reason;
    // The corners lie on both sides of 6° E, where UTM zone 31 meets zone 32. Converted each in
    // its own zone, their eastings would be near 730 km and 270 km, and the width would be
    // nonsense.
    const QString text = QString(R"({"origineCheckbox":true,"southWestLat":46.5,"southWestLng":5.999,)"
                                 R"("northEastLat":46.501,"northEastLng":6.001,"x":4,"y":2,)"
                                 R"("parcelLayerIsAdded":false,"imageBase64_Image":"%1"})")
                             .arg(QString(smallPng()));
    const auto message = readMapCaptureMessage(text, reason);
    ASSERT_TRUE(message) << reason.toStdString();
    EXPECT_TRUE(message->origin);
    const MapCapture capture = insertMapCapture(database(), database().getModelSpaceId(), *message);
    const auto image = capture.mapImage.safeOpen<OdDbRasterImage>();
    // 0.002° of longitude at 46.5° N is about 153 m, give or take the metres of single precision.
    EXPECT_NEAR(image->widthVector().x, 153'000, 10'000);
    // 0.001° of latitude is about 111 m, in a drawing measured in millimetres.
    EXPECT_NEAR(image->heightVector().y, 111'000, 10'000);
    // The message says that the parcel layer is off, so there is no second picture.
    EXPECT_TRUE(capture.parcelImage.isNull());
    EXPECT_EQ(QImage(scratch("IMAGE_1.png")).size(), QSize(4, 2)); // no character of the base64 is lost
    EXPECT_NEAR(capture.centreLng, 6, 1e-9);
}

TEST_F(SiteCommands, AMessageWithoutABoundOrASizeInsertsNothing)
{
    // In turn: no eastern bound, a width of zero, no picture, and text that isn't JSON.
    const char* messages[] = {
        R"({"southWestLat":46.5,"southWestLng":0.3,"northEastLat":46.6,"x":4,"y":2,"imageBase64_Image":"AAAA"})",
        R"({"southWestLat":46.5,"southWestLng":0.3,"northEastLat":46.6,"northEastLng":0.4,"x":0,"y":2,
            "imageBase64_Image":"AAAA"})",
        R"({"southWestLat":46.5,"southWestLng":0.3,"northEastLat":46.6,"northEastLng":0.4,"x":4,"y":2})",
        R"(\"southWestLat\":46.5)",
    };
    for (const char* text : messages) {
        QString reason;
        EXPECT_FALSE(readMapCaptureMessage(text, reason)) << text;
        // The caller can show why a message was refused.
        EXPECT_FALSE(reason.isEmpty());
    }
    // A new drawing that was not saved, unlike the one of SetUp.
    run("new");
    QString reason;
    const auto message = readMapCaptureMessage(R"({"southWestLat":46.5,"southWestLng":0.3,"northEastLat":46.6,
        "northEastLng":0.4,"x":4,"y":2,"imageBase64_Image":"AAAA"})",
                                               reason);
    // The message is complete, so reading it succeeds although "AAAA" decodes to three zero bytes,
    // which are no picture. The failure comes at the insertion, and the drawing must stay empty.
    ASSERT_TRUE(message);
    EXPECT_THROW(insertMapCapture(database(), database().getModelSpaceId(), *message), OdError);
    EXPECT_TRUE(entities().empty());
}

TEST_F(SiteCommands, TheSitePlanIsDownloadedAndPlacedAsASquareOfItsGroundSize)
{
    const SiteServer server;
    // Makes a step that fills the clipboard when its turn comes. The inner function keeps its own
    // copy of the address, because it runs after this one has returned.
    const auto copy = [&](const QString& address) {
        return [address] { QGuiApplication::clipboard()->setText("coordinate:45;2;url:" + address + "&zoom=17"); };
    };
    const QStringList printed = run({copy(server.address() + "/plan.jpg?x=1"), "type GOOGLEMAP", "press Import. Map",
                                     "press Import. Map", "set centreX 1000", "set centreY 2000", "press OK"});
    EXPECT_TRUE(printed.filter("box:").isEmpty()) << printed.join('\n').toStdString();
    // The second import gets a file name of its own, yet OK inserts a single image.
    EXPECT_TRUE(QFile::exists(scratch("PLAN_DE_MASSE_2.jpg")));
    const auto images = entities<OdDbRasterImage>();
    ASSERT_EQ(images.size(), 1u);
    // The side of 0.5409 km in millimetres.
    EXPECT_NEAR(images[0]->widthVector().x, 540'900, 100);
    // An image's origin is its corner, so half of both edge vectors leads to the centre typed in
    // the dialog.
    const OdGePoint3d centre = images[0]->origin() + (images[0]->widthVector() + images[0]->heightVector()) / 2;
    EXPECT_TRUE(centre.isEqualTo({1000, 2000, 0}));
}

TEST_F(SiteCommands, TheSitePlanRefusesAnotherSchemeAndReportsAFailedDownload)
{
    const auto copy = [](const QString& address) {
        return [address] { QGuiApplication::clipboard()->setText("coordinate:45;2;url:" + address + "&zoom=17"); };
    };
    // Both addresses end in "?", so that the added "&zoom=17" is a zoom the import accepts;
    // otherwise it would stop at the zoom, with another message. The first has a scheme other than
    // the web's, and the second points at a local port where no server of the test listens.
    const QStringList printed = run({copy("file:///etc/passwd?"), "type GOOGLEMAP", "press Import. Map",
                                     copy("http://127.0.0.1:9/plan.jpg?"), "press Import. Map", "press OK"});
    EXPECT_EQ(printed.filter(QRegularExpression("^box: Le téléchargement a échoué")).size(), 2)
        << printed.join('\n').toStdString();
    // A failed import leaves nothing to insert.
    EXPECT_TRUE(entities().empty());
}

TEST_F(SiteCommands, TheSitePlanRefusesAnAddressWithoutAZoomOfTheMap)
{
    const SiteServer server;
    // The query is added to an address that the server could answer, so the zoom alone decides.
    const auto copy = [&](const QString& query) {
        return [address = server.address() + "/plan.jpg?x=1" + query] {
            QGuiApplication::clipboard()->setText("coordinate:45;2;url:" + address);
        };
    };
    // A zoom of 0 would make the picture 7,076 km wide; one beyond the map's is none of its pictures.
    const QStringList printed = run({copy(""), "type GOOGLEMAP", "press Import. Map", copy("&zoom=20"),
                                     "press Import. Map", copy("&zoom=x"), "press Import. Map", "press OK"});
    EXPECT_EQ(printed.filter("box: L'adresse de l'image doit donner son zoom").size(), 3)
        << printed.join('\n').toStdString();
    // The zoom is checked before the download, so the server sees no request.
    EXPECT_TRUE(server.requests().isEmpty()) << "nothing is fetched";
    EXPECT_FALSE(QFile::exists(scratch("PLAN_DE_MASSE_1.jpg")));
    EXPECT_TRUE(entities().empty());
}

TEST_F(SiteCommands, AlignTurnsTheUcsAndThePlanTowardsTheDirectionShown)
{
    // The first point becomes the origin and the second gives the direction, here the world's Y.
    run("type TSSOLARALIGNER 100,100 100,300");
    const OdDbUcs ucs = OdAbstractViewPE(database()).ucs();
    EXPECT_TRUE(ucs.origin.isEqualTo({100, 100, 0}));
    EXPECT_TRUE(ucs.xAxis.isEqualTo(OdGeVector3d::kYAxis));
    // With X along the world's Y, the Y axis of the UCS is the world's -X, and the plan view turns
    // with it.
    EXPECT_TRUE(OdAbstractViewPE(database()).camera().upVector().isEqualTo(-OdGeVector3d::kXAxis));
    // Typed in the new UCS, whose -Y is the world's X: the axes are set, not turned further.
    run("type TSSOLARALIGNER 0,0 0,-10");
    EXPECT_TRUE(OdAbstractViewPE(database()).ucs().xAxis.isEqualTo(OdGeVector3d::kXAxis));
}

TEST_F(SiteCommands, TheShadowDialogDrawsAfterAPickAndKeepsItsValues)
{
    run("type _RECTANGLE 0,0 1000,1000");
    ASSERT_EQ(entities<OdDbPolyline>().size(), 1u);
    // OK stays hidden until a contour is picked, so the pick has to come before the values and the
    // last press. The click at 0,500 hits the left side of the rectangle.
    const QStringList printed =
        run({"type OMBRE", [] { EXPECT_FALSE(isOkShown()); }, "press Selectionnez le contour", "click 0,500",
             "set startHour 12", "set endHour 13", "set step 0", "set latitude 45", "set longitude 0", "press OK"});
    ASSERT_EQ(entities<OdDbHatch>().size(), 1u) << printed.join('\n').toStdString();
    const CRegistryHelper settings(CRegistryHelper::kSolarKey);
    EXPECT_EQ(settings.ReadString("Time"), "12");
    EXPECT_EQ(settings.ReadString("Timegap"), "0");
    // Month and day were not typed: they are the values that the dialog showed by itself.
    EXPECT_EQ(settings.ReadString("Month"), "12");
    EXPECT_EQ(settings.ReadString("Day"), "21");
    QString shownStep;
    // The dialog opens again with the stored 0, which must not be taken for a missing value.
    run({"type OMBRE", [&] { shownStep = fieldValue("step"); }, "press Cancel"});
    EXPECT_EQ(shownStep, "0");
}

} // namespace

namespace {

TEST(SitePlanPage, CopiesThePictureOfTheClickedSiteAtTheMapsZoom)
{
    // Called before the first web view is created.
    prepareEmbeddedBrowser();
    QWebEngineView view;
    // The page's script writes the clipboard itself, and the page is local but fetches from map
    // services. Both need leave from the view.
    view.settings()->setAttribute(QWebEngineSettings::JavascriptCanAccessClipboard, true);
    view.settings()->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, true);
    bool isLoaded = false;
    QObject::connect(&view, &QWebEngineView::loadFinished, [&](bool ok) { isLoaded = ok; });
    view.load(CTsSolarGoogleMapDialog::pageUrl());
    view.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return isLoaded; }, 30'000));
    // Text left by an earlier test would end the wait below at once.
    QGuiApplication::clipboard()->clear();
    // The click is fired on the map object, with no mouse involved. Without animation the zoom is
    // already 17 when it arrives.
    view.page()->runJavaScript(
        "map.setView([45, 2], 17, {animate: false}); map.fire('click', {latlng: L.latLng(45, 2)});");
    ASSERT_TRUE(QTest::qWaitFor([] { return QGuiApplication::clipboard()->text().contains("coordinate:"); }, 30'000));
    const auto read = readSitePlanClipboard(QGuiApplication::clipboard()->text());
    ASSERT_TRUE(read);
    EXPECT_EQ(read->latitude.toDouble(), 45);
    EXPECT_EQ(read->longitude.toDouble(), 2);
    EXPECT_EQ(sitePlanZoom(read->address), 17);
    EXPECT_TRUE(read->address.startsWith("https://data.geopf.fr/wms-r?")) << read->address.toStdString();
    // In Web Mercator metres 2° E is 222,639, and the western edge lies some 380 m before it. The
    // box therefore begins with the easting.
    EXPECT_TRUE(read->address.contains("&BBOX=222")) << read->address.toStdString();
}

} // namespace
