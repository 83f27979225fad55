/*
 * Checks the monthly yield at two levels. The calculation, the reading of the service's answer,
 * the address break and the bar colours are called directly; the YieldCommand tests run the CR
 * command on a drawing that they fill with sites and modules. There, SetUp opens the drawing
 * first, then a test chooses live or stopped services, adds its entities and looks at the lines
 * that run() returns.
 */
#include "SiteServer.h"
#include "app/layers/LayerHelpers.h"
#include "drawing/entities/images/OdDbRasterImage.h"
#include "program/ProgramTest.h"
#include "solar/CModuleEntity.h"
#include "solarsite/dialogs/CTsSolarRendementDialog.h"
#include "solarsite/site/SiteGeoreference.h"
#include "solarsite/yield/MonthlyYield.h"
#include "solarsite/yield/YieldReport.h"
#include "toolkit/settings/CRegistryHelper.h"

#include <QFile>
#include <QTreeWidget>

namespace {

// The expected figure is the energy of a mean day, not the sum of the month: 20 m² x 0.2 x 4
// kWh/m² is 16 kWh, and 13.66 is left after the losses. In the second call only the first four
// values belong to the month, and both -999 and 0 are left out, so the mean is still 4; counting
// the 0 would bring it down to 2.67.
TEST(MonthlyYield, CountsEachDayOnceOverTheDaysThatHaveAValue)
{
    // 20 m² at 20 % under 4 kWh/m² a day, less the losses.
    EXPECT_NEAR(MonthEnergyFromDays(std::vector<double>(31, 4), 31, 20, 0.2), 13.66, 0.005);
    // Days without a value, or beyond the answer, are not in the mean; days beyond the month are ignored.
    EXPECT_NEAR(MonthEnergyFromDays({4, -999, 0, 4, 4, 8}, 4, 20, 0.2), 13.66, 0.005);
    // With no usable day there is nothing to divide by, and the result has to be exactly 0.
    EXPECT_EQ(MonthEnergyFromDays({}, 31, 20, 0.2), 0);
    EXPECT_EQ(MonthEnergyFromDays({-999, -999}, 28, 20, 0.2), 0);
    // 2100 is divisible by 100 but not by 400, so it is no leap year.
    EXPECT_EQ(DaysInMonth(2100, 2), 28);
    EXPECT_EQ(DaysInMonth(2024, 2), 29);
    EXPECT_EQ(DaysInMonth(2025, 11), 30);
}

TEST(MonthlyYield, ReadsTheDaysInDateOrderAndRefusesAnotherShape)
{
    EXPECT_EQ(
        ReadDailyIrradiance(R"({"properties":{"parameter":{"ALLSKY_SFC_SW_DWN":{"20250101":1.5,"20250102":2}}}})"),
        (std::vector<double>{1.5, 2}));
    // Valid JSON without the irradiance block gives an empty list; text that is not JSON, a block
    // of the wrong type or a value that is no number throws.
    EXPECT_TRUE(ReadDailyIrradiance(R"({"messages":[]})").empty());
    EXPECT_ANY_THROW(ReadDailyIrradiance("<html>Service Unavailable</html>"));
    EXPECT_ANY_THROW(ReadDailyIrradiance(R"({"properties":"none"})"));
    EXPECT_ANY_THROW(ReadDailyIrradiance(R"({"properties":{"parameter":{"ALLSKY_SFC_SW_DWN":{"20250101":"x"}}}})"));
}

TEST(YieldReport, BreaksTheAddressBeforeThePostcode)
{
    // The space before the postcode stays in front of the line break. The 12 of a house number is
    // passed over, but a leading 1234 gets the break, which leaves an empty first line. Without
    // such a number the text is unchanged.
    const struct {
        const char* address;
        const char* shown;
    } cases[] = {
        {"12 Rue du Four 86190 Chiré-en-Montreuil", "12 Rue du Four \n86190 Chiré-en-Montreuil"},
        {"1234 Route Longue", "\n1234 Route Longue"},
        {"Lieu-dit sans code", "Lieu-dit sans code"},
    };
    for (const auto& [address, shown] : cases)
        EXPECT_EQ(BreakAddressBeforePostcode(QString::fromUtf8(address)), QString::fromUtf8(shown));
    // The arguments are the value, the lowest and the highest: the lowest bar is orange and the
    // highest yellow. When all months are equal the range is zero, and the colour of the lowest is
    // expected.
    EXPECT_EQ(CTsSolarRendementDialog::barColour(10, 10, 20), QColor(253, 138, 1));
    EXPECT_EQ(CTsSolarRendementDialog::barColour(20, 10, 20), QColor(252, 252, 3));
    EXPECT_EQ(CTsSolarRendementDialog::barColour(5, 5, 5), QColor(253, 138, 1));
}

class YieldCommand : public ProgramTest {
protected:
    // The chart folder is set for each test, so that the picture the command saves lands in the
    // scratch folder, where the tests look for it.
    void SetUp() override
    {
        run("new");
        CRegistryHelper(CRegistryHelper::kSolarKey).WriteString("YieldChartFolder", scratch(""));
    }

    // Adds an image that carries a georeference in its extended data. Only the layer and the
    // latitude vary, so the latitude tells which site the command used.
    void addSite(const QString& layer, double latitude)
    {
        GetOrCreateLayer(database(), layer, 253);
        const auto image = OdDbRasterImage::createObject();
        // The defaults include the current layer, so they have to be applied before setLayer or
        // they would undo it.
        image->setDatabaseDefaults(database());
        image->setLayer(layer);
        const SiteGeoreference site{.latitude = latitude,
                                    .longitude = 0.34,
                                    .communeCode = "86070",
                                    .address = "12 Rue du Four 86190 Chiré",
                                    .snowZone = "A2",
                                    .windRegion = "1",
                                    .seismicZone = "3"};
        image->setXData(kSiteApplication, site.toXData());
        database().getModelSpaceId().safeOpen<OdDbBlockTableRecord>()->appendOdDbEntity(image);
    }

    void addModules(int count, double power)
    {
        for (int index = 0; index < count; ++index) {
            const auto module = CModuleEntity::createObject();
            module->setDatabaseDefaults(database());
            // 2000 by 1000 mm is 2 m² a module. At 400 W that is 200 W/m², or 20 % of the standard
            // 1000 W/m²; a power of 0 gives a module without yield.
            module->SetLongueur(2000);
            module->SetLargeur(1000);
            module->SetPun(power);
            module->SetModuleName("M400");
            database().getModelSpaceId().safeOpen<OdDbBlockTableRecord>()->appendOdDbEntity(module);
        }
    }
};

TEST_F(YieldCommand, ShowsTwelveMonthsOfTheLastSiteFound)
{
    const SiteServer server;
    server.useForServices();
    addSite(kParcelLayer, 10);
    addSite(kMapLayer, 46.58);
    addModules(10, 400); // 20 m² at 20 %
    QStringList months;
    // The middle step runs while the dialog is open, between the command and the press of OK, so
    // the month texts are copied out here for the checks after it has closed.
    const QStringList printed = run({"type CR",
                                     [&] {
                                         auto* list = topWindow().findChild<QTreeWidget*>("months");
                                         // A failure here leaves only the lambda; months then
                                         // stays empty and the comparison after the run fails too.
                                         ASSERT_TRUE(list);
                                         for (int row = 0; row < list->topLevelItemCount(); ++row)
                                             months << list->topLevelItem(row)->text(1);
                                         EXPECT_EQ(fieldValue("latitude"), "46.580");
                                         EXPECT_EQ(fieldValue("moduleEfficiency"), "20.00");
                                         // A 1366 by 768 screen, less the window's frame, its title bar and a task bar.
                                         EXPECT_LE(topWindow().frameGeometry().width(), 1350);
                                         EXPECT_LE(topWindow().frameGeometry().height(), 700);
                                     },
                                     "press OK"});
    // Every day has the value 4, so the daily mean is the same whatever the length of the month.
    EXPECT_EQ(months, QStringList(12, "13.66 kWh"));
    EXPECT_EQ(printed.filter("Énergie moyenne produite pour le mois de").size(), 12);
    EXPECT_THAT(printed, testing::Contains("console: Énergie moyenne produite pour le mois de Février: 13.660 kWh"));
    // One request a month and no others. This has to stop the test on failure, since an element is
    // read by index below.
    ASSERT_EQ(server.requests().size(), 12);
    // The data asked for is last year's. Index 1 is February: for 2025, 2025 x 10000 + 201 gives
    // 20250201.
    const int year = QDate::currentDate().year() - 1;
    EXPECT_TRUE(server.requests()[1].contains(
        QString("longitude=0.340000&latitude=46.580000&start=%1").arg(year * 10000 + 201).toUtf8()));
    EXPECT_TRUE(QFile::exists(scratch("Rendement.png")));
}

TEST_F(YieldCommand, SaysSoWhenTheChartCannotBeSaved)
{
    const SiteServer server;
    server.useForServices();
    // This replaces the folder from SetUp with one that was not created, so that saving the chart
    // fails after the calculation has succeeded.
    CRegistryHelper(CRegistryHelper::kSolarKey).WriteString("YieldChartFolder", scratch("missing/folder"));
    addSite(kMapLayer, 46.58);
    addModules(1, 400);
    EXPECT_EQ(
        run("type CR\npress OK").filter(QRegularExpression("^box: Le graphique n'a pas pu être enregistré")).size(), 1);
}

// Each run gets one step further than the last: first no site, then a site without modules, then
// both with a service that does not answer. The order matters, as entities are only added.
TEST_F(YieldCommand, ReportsAStoppedServiceAMissingSiteAndNoModules)
{
    SiteServer::useStoppedServices();
    EXPECT_THAT(run("type CR"), testing::Contains("box: Pas de georeferencement, calcul impossible !!!"));
    addSite(kMapLayer, 46.58);
    EXPECT_EQ(run("type CR").filter(QRegularExpression("^box: Aucun module")).size(), 1);
    // Modules without power still count as modules, so this run gets past the check before and
    // fails at the service.
    addModules(2, 0);
    const QStringList printed = run("type CR");
    EXPECT_EQ(printed.filter(QRegularExpression("^box: Calcul du rendement impossible : Pas de réponse")).size(), 1);
    EXPECT_TRUE(printed.filter("Énergie moyenne").isEmpty());
    EXPECT_FALSE(QFile::exists(scratch("Rendement.png")));
    // One image and two modules: the failed runs have added nothing to the drawing.
    EXPECT_EQ(entities().size(), 3u);
}

} // namespace
