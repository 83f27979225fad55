/*
 * Checks the colour gradient by itself and then through its dialog. The first tests compare
 * blended colours, peg positions and the stored bytes with known results. The last one drives the
 * colour command with a script, adds a peg by mouse and keys, and follows it through a preset into
 * the saved settings.
 */
#include "drawing/database/runtime/OdError.h"
#include "program/ProgramTest.h"
#include "terrain/ElevationColors.h"
#include "terrain/gradient/CTsGradientCtrl.h"
#include "terrain/gradient/GradientPresets.h"

#include <QApplication>
#include <QTest>

namespace {
// Red sits in the lowest byte and blue in the third, so "255;16711680" below means red, then blue.
constexpr ColorRef kRed = 0x0000FF;
constexpr ColorRef kGreen = 0x00FF00;
constexpr ColorRef kBlue = 0xFF0000;
} // namespace

TEST(Gradient, BlendsByEachMethod)
{
    // A quarter of the way from red to blue.
    const ColorRef expected[] = {0x3F00BF, kRed,     0x7F007F, kBlue,    0x2500D9,
                                 0x00FFFF, 0x7F00FF, 0x7F00FF, 0x00FFFF, 0xBF003F};
    // The table is indexed by method. Method 0 is linear: red 255 * 0.75 gives 0xBF and blue 255 *
    // 0.25 gives 0x3F.
    for (int method = 0; method < 10; ++method) {
        const QColor color = toQColor(CTsGradient({"255;16711680", "0;1.0", method}).ColourAt(0.25f));
        const QColor wanted = toQColor(expected[method]);
        // Summed over the channels, a difference of one step is left for rounding.
        EXPECT_LE(std::abs(color.red() - wanted.red()) + std::abs(color.green() - wanted.green()) +
                      std::abs(color.blue() - wanted.blue()),
                  1)
            << blendMethods()[method].name;
    }
    EXPECT_EQ(CTsGradient().ColourAt(0.5f), 0x7F7F7Fu);
    EXPECT_EQ(CTsGradient().ColourAt(1.0001f), 0u);
    // Exactly on a peg the interval that ends there still counts, so method 1 gives the colour of
    // the peg at 0.3.
    EXPECT_EQ(CTsGradient({"0;255;65280;0", "0;0.3;0.6;1", 1}).ColourAt(0.6f), kRed);
}

TEST(Gradient, FilesRoundTripAndDamagedOnesAreRefused)
{
    CTsGradient gradient;
    // The result is the peg's index by position: green goes in before red at 0, blue between them
    // at 1. The position 1.7 is brought back to 1.
    EXPECT_EQ(gradient.AddPeg(kRed, 1.7f), 0);
    EXPECT_EQ(gradient.AddPeg(kGreen, 0.2f), 0);
    EXPECT_EQ(gradient.AddPeg(kBlue, 0.5f), 1);
    const QByteArray bytes = gradient.toBytes();
    EXPECT_EQ(bytes.size(), 52);
    EXPECT_EQ(CTsGradient::fromBytes(bytes).toLists().positions, "0;0.200000;0.500000;1.000000;1.0");

    for (const QByteArray& damaged :
         {bytes.left(50), QByteArray(bytes).replace(20, 1, "\x0A"), QByteArray(bytes).replace(27, 1, "\x7F")})
        EXPECT_THROW(CTsGradient::fromBytes(damaged), OdError);
    EXPECT_THROW(saveGradientPreset("../x", gradient), OdError);
}

using GradientDialog = ProgramTest;

TEST_F(GradientDialog, EditsPegsAndKeepsPresets)
{
    // Runs between two script steps, while the dialog is open. The double click adds a peg in the
    // middle; the keys then take it to the start and a tenth forward, which is 110 between 100 and
    // 200.
    const auto addAndSelectPeg = [] {
        auto* editor = QApplication::activeModalWidget()->findChild<CTsGradientCtrl*>();
        QTest::mouseDClick(editor, Qt::LeftButton, {}, {editor->width() / 2, 40});
        for (auto key : {Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Home, Qt::Key_PageDown})
            QTest::keyClick(editor, key);
    };
    const QStringList printed = run(
        {"new\ntype _MNTCOLORSETUP\npress %\nset MinVal 100\nset MaxVal 200", addAndSelectPeg,
         "get position\nset position 150\nset Methode Linear\npress Save\nset name Relief\npress OK\npress Cancel"});
    EXPECT_TRUE(printed.contains("value: position=110"));
    // Cancel leaves the settings as they were, though the preset was saved.
    EXPECT_EQ(ElevationColorSettings::load().gradient.positions, "0;1.0");

    run("type _MNTCOLORSETUP\nset preset Relief\npress OK");
    // 150 lies halfway between 100 and 200.
    EXPECT_EQ(ElevationColorSettings::load().gradient.positions, "0;0.500000;1.0");
    EXPECT_EQ(ElevationColorSettings::load().gradient.method, 0);
}
