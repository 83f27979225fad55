#include "toolkit/controls/CColorGradientTrack.h"
#include "toolkit/controls/CColorListCtrl.h"
#include "toolkit/controls/CGraphCtrl.h"
#include "toolkit/controls/CInPlaceEdit.h"
#include "toolkit/controls/CPictureCtrl.h"
#include "toolkit/controls/CTSHeaderCtrl.h"
#include "toolkit/controls/CTsNumEdit.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

TEST(NumEdit, ReadsWhatItsCheckAccepts)
{
    const std::pair<const char*, double> cases[] = {
        {"1,5", 1.5}, {"", 0}, {"-", 0}, {"-.", 0}, {"6861234.567", 6861234.567}, {"-2.25 ", -2.25}};
    for (const auto& [text, value] : cases) {
        CTsNumEdit edit;
        edit.setText(text);
        EXPECT_EQ(edit.Check(), CTsNumEdit::CheckResult::Valid) << text;
        EXPECT_EQ(edit.GetValue(), value) << text;
    }
    for (const char* text : {"1x", "nan", "inf", "1,000.5"})
        EXPECT_EQ(CTsNumEdit().CheckText(text), CTsNumEdit::CheckResult::NotANumber) << text;
}

TEST(NumEdit, ShowsSurveyCoordinatesWholeAndNeverLosesDecimals)
{
    CTsNumEdit edit;
    edit.SetValue(0.1 + 0.2);
    EXPECT_EQ(edit.text(), "0.3");
    edit.SetValue(6861234.567);
    EXPECT_EQ(edit.text(), "6861234.567");
    edit.SetValue(1);
    EXPECT_EQ(edit.text(), "1.000");
}

TEST(NumEdit, KeepsItsValueWithinTheRange)
{
    CTsNumEdit edit;
    edit.SetRange(0, 100);
    QTest::keyClicks(&edit, "1 50");
    EXPECT_EQ(edit.selectedText(), "15");
    EXPECT_FALSE(edit.SetValue(101));
    edit.SetValue(98);
    edit.ChangeBy(5);
    EXPECT_EQ(edit.GetValue(), 100);
}

TEST(InPlaceEdit, ReportsOnceAndWithoutTextAfterEscape)
{
    QWidget list;
    list.resize(120, 50);
    std::vector<std::optional<QString>> reports;
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
        auto* edit = new CInPlaceEdit(&list, {10, 0, 30, 20}, "old");
        QObject::connect(edit, &CInPlaceEdit::ended, [&](const auto& text) { reports.push_back(text); });
        QTest::keyClicks(edit, "a name much longer than the list");
        EXPECT_EQ(edit->width(), 110);
        QTest::keyClick(edit, key);
        edit->finish();
    }
    EXPECT_EQ(reports, (std::vector<std::optional<QString>>{"a name much longer than the list", std::nullopt}));
}

TEST(ListHeader, RestoresWidthsOnlyForTheSameColumns)
{
    QTreeWidget list;
    auto* header = new CTSHeaderCtrl;
    list.setHeader(header);
    list.setColumnCount(2);
    header->resizeSection(0, 77);
    const QByteArray widths = header->saveWidths();
    header->resizeSection(0, 50);
    header->restoreWidths(widths);
    EXPECT_EQ(header->sectionSize(0), 77);

    header->resizeSection(0, 50);
    list.setColumnCount(3);
    header->restoreWidths(widths);
    EXPECT_EQ(header->sectionSize(0), 50);
}

TEST(ColorList, KeepsTheFirstColourOfAColumnUntilEmptied)
{
    CColorListCtrl list;
    list.SetColumnColor(Qt::red, 2);
    list.SetColumnColor(Qt::green, 2);
    EXPECT_EQ(list.columnColor(2), Qt::red);
    list.clear();
    EXPECT_FALSE(list.columnColor(2).isValid());
}

TEST(GradientTrack, HoldsEveryChannelValueAndIsSilentWhenNotMoved)
{
    CColorGradientTrack track(Qt::red);
    for (int value = 0; value <= 255; ++value) {
        track.SetValue(value, 0, 255, false);
        ASSERT_EQ(track.GetValue(0, 255), value);
    }
    const QSignalSpy moves(&track, &CColorGradientTrack::moved);
    track.SetPosition(9999, true);
    EXPECT_TRUE(moves.isEmpty());
}

TEST(BarChart, RoundsItsAxisAndDrawsWithoutBars)
{
    CGraphCtrl chart;
    chart.resize(300, 200);
    const QImage empty = chart.Picture();
    ASSERT_EQ(empty.size(), QSize(300, 200));
    EXPECT_EQ(empty.pixelColor(200, 160), Qt::black);

    chart.AddBar(480.4, 480, Qt::red, "Janvier");
    EXPECT_EQ(chart.axis().step, 50);
    EXPECT_EQ(chart.axis().maximum, 500);
    EXPECT_EQ(chart.grab().toImage().pixelColor(200, 100), Qt::red);
    EXPECT_EQ(CGraphCtrl::tickLabel(1500), "1.5 k");
}

TEST(Pictures, AreFittedAndEmptiedByAFailedLoad)
{
    CPictureCtrl picture;
    picture.resize(200, 200);
    ASSERT_TRUE(picture.LoadBitmap("splash"));
    EXPECT_EQ(picture.destination(), QRect(0, 0, 200, 200));
    picture.SetDisplayMode(CWndImage::DisplayMode::FitInside);
    EXPECT_EQ(picture.destination(), QRect(0, 0, 200, 125));
    EXPECT_FALSE(picture.LoadFromFile("missing.png"));
    EXPECT_TRUE(picture.destination().isEmpty());
}
