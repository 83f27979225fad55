/*
 * Exercises the toolkit's small controls one by one, each built fresh inside its test and needing
 * no drawing or main window. Some tests send real key events, because what a control refuses while
 * typing differs from what it refuses when the value is committed; others call setters and read
 * the state back. Where a message box is expected, closeNextBox is called before the key press
 * that raises it, and the text it caught is compared afterwards.
 */
#include "support/Modals.h"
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
    // A comma or a point may mark the decimals, and a blank at the end is ignored. Empty text and
    // a lone sign count as valid and read as 0, so a cleared field is no error.
    const std::pair<const char*, double> cases[] = {
        {"1,5", 1.5}, {"", 0}, {"-", 0}, {"-.", 0}, {"6861234.567", 6861234.567}, {"-2.25 ", -2.25}};
    for (const auto& [text, value] : cases) {
        CTsNumEdit edit;
        edit.setText(text);
        EXPECT_EQ(edit.Check(), CTsNumEdit::CheckResult::Valid) << text;
        EXPECT_EQ(edit.GetValue(), value) << text;
    }
    // With the comma taken as a decimal mark, "1,000.5" has two of them and is no number.
    for (const char* text : {"1x", "nan", "inf", "1,000.5"})
        EXPECT_EQ(CTsNumEdit().CheckText(text), CTsNumEdit::CheckResult::NotANumber) << text;
}

TEST(NumEdit, ShowsSurveyCoordinatesWholeAndNeverLosesDecimals)
{
    CTsNumEdit edit;
    // As a double this sum is 0.30000000000000004; the text must not show that rounding noise.
    edit.SetValue(0.1 + 0.2);
    EXPECT_EQ(edit.text(), "0.3");
    // All ten digits have to survive. A format limited to six significant digits would give
    // 6.86123e+06 and lose the position.
    edit.SetValue(6861234.567);
    EXPECT_EQ(edit.text(), "6861234.567");
    edit.SetValue(1);
    EXPECT_EQ(edit.text(), "1.000");
}

TEST(NumEdit, TakesEveryFormOfANumberAsItIsTyped)
{
    // What the keys give, refused keys being left out.
    const std::tuple<const char*, const char*, double> cases[] = {
        {"1e-3", "1e-3", 0.001}, {"12e2", "12e2", 1200}, {"12abc34", "1234", 1234}, {"-1,5E+2", "-1,5E+2", -150},
        {".5", ".5", 0.5},       {"e5", "5", 5},         {"1..2", "1.2", 1.2},      {"+0,25", "+0,25", 0.25},
        {"1e3e4", "1e34", 1e34}, {"3.-", "3.", 3},       {"1 000", "1000", 1000},
    };
    // Each character is a key event of its own, so a refused one does not stop those after it. In
    // "1e3e4" the second e is dropped and the 4 still joins the exponent, which gives 1e34.
    for (const auto& [typed, shown, value] : cases) {
        CTsNumEdit edit;
        QTest::keyClicks(&edit, typed);
        EXPECT_EQ(edit.text(), shown) << typed;
        EXPECT_EQ(edit.GetValue(), value) << typed;
    }
    // beginsNumber judges whether more typing could still complete a number, not whether the text
    // is one already: "1e" passes because a digit may follow.
    for (const char* beginning : {"", "-", ",", "1e", "-1.5E+", "+."})
        EXPECT_TRUE(CTsNumEdit::beginsNumber(beginning)) << beginning;
    for (const char* text : {"e", "1e+-", "1.2.3", "--1", "1e2.5", "0x1"})
        EXPECT_FALSE(CTsNumEdit::beginsNumber(text)) << text;
}

TEST(NumEdit, ARefusedKeyLeavesTextAndCaretAsTheyWere)
{
    CTsNumEdit edit;
    edit.setText("12.5");
    // The caret stands between "12" and ".5". The 7 typed later lands there only if the refused x
    // did not move it.
    edit.setCursorPosition(2);
    QTest::keyClick(&edit, 'x');
    EXPECT_EQ(edit.text(), "12.5");
    EXPECT_EQ(edit.cursorPosition(), 2);
    EXPECT_FALSE(edit.hasSelectedText());
    QTest::keyClick(&edit, '7');
    EXPECT_EQ(edit.text(), "127.5");

    // A selection that a refused key would have replaced stays selected.
    edit.setSelection(1, 2);
    // Replacing "27" would give "1e.5", and an exponent takes no decimal mark, so the key is
    // refused as a whole, including the removal of the selection.
    QTest::keyClick(&edit, 'e');
    EXPECT_EQ(edit.text(), "127.5");
    EXPECT_EQ(edit.selectedText(), "27");
    EXPECT_EQ(edit.cursorPosition(), 3);
}

TEST(NumEdit, ChecksTheWholeValueWhenItIsLeft)
{
    CTsNumEdit edit;
    edit.SetRange(0, 100);
    edit.SetValue(15);
    edit.selectAll();
    // Out of range while it is typed is no refusal yet: "150" may still become "150e-1".
    QTest::keyClicks(&edit, "150");
    EXPECT_EQ(edit.text(), "150");
    EXPECT_FALSE(edit.validValue());
    QString said;
    // Has to come before the key press: the box is raised while Return is handled, so the test
    // gets no turn of its own until it is closed.
    closeNextBox(said);
    QTest::keyClick(&edit, Qt::Key_Return);
    EXPECT_EQ(said, "Given value is out of range.\n");
    // A refused value is not kept: the edit falls back to the last accepted one.
    EXPECT_EQ(edit.GetValue(), 15);

    edit.SetMessage("La hauteur doit être comprise entre 0 et 100 m.");
    // One value above the range, one below it and one unfinished number. setText puts them in
    // whole, without passing key by key, and the same custom message answers all three.
    for (const char* refused : {"1e308", "-5", "1e"}) {
        edit.setText(refused);
        closeNextBox(said);
        QTest::keyClick(&edit, Qt::Key_Return);
        EXPECT_EQ(said, "La hauteur doit être comprise entre 0 et 100 m.") << refused;
        EXPECT_EQ(edit.text(), "15") << refused;
    }
    edit.setText("1e1");
    QTest::keyClick(&edit, Qt::Key_Return);
    EXPECT_EQ(edit.GetValue(), 10);

    EXPECT_FALSE(edit.SetValue(101));
    // 98 + 5 is 103, which ChangeBy holds at the upper limit of 100, whereas SetValue refuses 101
    // outright.
    edit.SetValue(98);
    edit.ChangeBy(5);
    EXPECT_EQ(edit.GetValue(), 100);
}

TEST(InPlaceEdit, ReportsOnceAndWithoutTextAfterEscape)
{
    QWidget list;
    list.resize(120, 50);
    // The optional tells a cancelled edit (nullopt) from one that was ended with empty text.
    std::vector<std::optional<QString>> reports;
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
        auto* edit = new CInPlaceEdit(&list, {10, 0, 30, 20}, "old");
        QObject::connect(edit, &CInPlaceEdit::ended, [&](const auto& text) { reports.push_back(text); });
        QTest::keyClicks(edit, "a name much longer than the list");
        // The edit grows with its text, but only to the right edge of the list: 120 minus its left
        // offset of 10.
        EXPECT_EQ(edit->width(), 110);
        QTest::keyClick(edit, key);
        // The key has already ended the edit, so this second ending must report nothing. It also
        // means that the edit has to outlive its own ended signal.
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
    // The saved widths describe two columns. With a third one they no longer fit, so restoring
    // them must leave the 50 set just before.
    list.setColumnCount(3);
    header->restoreWidths(widths);
    EXPECT_EQ(header->sectionSize(0), 50);
}

TEST(ColorList, KeepsTheFirstColourOfAColumnUntilEmptied)
{
    CColorListCtrl list;
    list.SetColumnColor(Qt::red, 2);
    // A second colour for the same column is ignored; only clear() makes room for another.
    list.SetColumnColor(Qt::green, 2);
    EXPECT_EQ(list.columnColor(2), Qt::red);
    list.clear();
    EXPECT_FALSE(list.columnColor(2).isValid());
}

TEST(GradientTrack, HoldsEveryChannelValueAndIsSilentWhenNotMoved)
{
    CColorGradientTrack track(Qt::red);
    // Each channel value has to come back unchanged from the track's position, so no two of the
    // 256 values may share one.
    for (int value = 0; value <= 255; ++value) {
        track.SetValue(value, 0, 255, false);
        ASSERT_EQ(track.GetValue(0, 255), value);
    }
    // The spy starts after the loop, which left the track at its upper end. A position far beyond
    // that end therefore changes nothing, and no signal may follow.
    const QSignalSpy moves(&track, &CColorGradientTrack::moved);
    track.SetPosition(9999, true);
    EXPECT_TRUE(moves.isEmpty());
}

TEST(BarChart, RoundsItsAxisAndDrawsWithoutBars)
{
    CGraphCtrl chart;
    chart.resize(300, 200);
    // Drawn before a bar exists, when there is no highest value to scale the axis by.
    const QImage empty = chart.Picture();
    ASSERT_EQ(empty.size(), QSize(300, 200));
    EXPECT_EQ(empty.pixelColor(200, 160), Qt::black);

    chart.AddBar(480.4, 480, Qt::red, "Janvier");
    // 480.4 is rounded up to the next multiple of the step: 10 x 50 = 500.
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
    // The picture's sides are as 8 to 5, so a width of 200 gives a height of 125, placed at the
    // top rather than centred.
    EXPECT_EQ(picture.destination(), QRect(0, 0, 200, 125));
    // The failed load also drops the picture shown before, which leaves nothing to place.
    EXPECT_FALSE(picture.LoadFromFile("missing.png"));
    EXPECT_TRUE(picture.destination().isEmpty());
}
