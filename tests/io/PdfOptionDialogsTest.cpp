// The dialogs that the PDF export opens for its less common settings, its passwords and its stamps.
#include "io/pdf/CCustomPDFPropertiesDialog.h"
#include "io/pdf/CPDFSecurityOptionsDialog.h"
#include "io/pdf/PlotStampWMarkDialog.h"
#include "support/Modals.h"
#include "support/TestFiles.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <numbers>

namespace {

// Finds widgets by their caption, which must match exactly, including its language. Gives the
// first match, or null if there is none.
template <class Widget>
Widget* childWithText(const QWidget& dialog, const QString& text)
{
    for (Widget* child : dialog.findChildren<Widget*>()) {
        if (child->text() == text)
            return child;
    }
    return nullptr;
}

// Recognises a combo box by one of its entries. findText() returns -1 when the entry is missing,
// and 0 is a valid hit, hence the comparison with >= 0.
QComboBox* comboHolding(const QWidget& dialog, const QString& item)
{
    for (QComboBox* combo : dialog.findChildren<QComboBox*>()) {
        if (combo->findText(item) >= 0)
            return combo;
    }
    return nullptr;
}

// The name is the object name of the line edit, and it must exist, as the result is used directly.
// setText() is not held back by a validator, so values out of range reach the dialog's own checks.
void setField(const QWidget& dialog, const char* name, const QString& text)
{
    dialog.findChild<QLineEdit*>(name)->setText(text);
}

// The label is recognised in both wordings, because it starts out in French and is rewritten in
// English once the list changes. Empty if neither is found.
QString countText(const QWidget& dialog)
{
    for (const QLabel* label : dialog.findChildren<QLabel*>()) {
        if (label->text().contains("empreinte") || label->text().contains("count"))
            return label->text();
    }
    return {};
}

} // namespace

TEST(PdfFurtherProperties, ResolutionsKeepWithinTheirBoundsAndOnlyALoweredPictureSaysSo)
{
    struct Case {
        int vector, hatch, colour, monochrome;
        int wantVector, wantHatch, wantColour, wantMonochrome;
        bool saysReset;
    };
    // The vector resolution is held between 72 and 40000, and the others between 72 and the
    // resulting vector value. In the second case 50 becomes 72, which pulls 150, 100 and 100 down
    // to 72 as well. Only a lowered picture resolution is reported: in the fourth case the hatch
    // drops from 1000 to 600 without a message, and in the last one values are merely raised.
    const Case cases[] = {
        {300, 150, 400, 200, 300, 150, 300, 200, true},      {50, 150, 100, 100, 72, 72, 72, 72, true},
        {50000, 150, 400, 400, 40000, 150, 400, 400, false}, {600, 1000, 400, 400, 600, 600, 400, 400, false},
        {600, 10, 20, 30, 600, 72, 72, 72, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.vector);
        PdfCustomProperties properties;
        std::vector<PdfWatermark> stamps;
        CCustomPDFPropertiesDialog dialog(properties, 1, stamps);
        setField(dialog, "vectorDpi", QString::number(c.vector));
        setField(dialog, "hatchDpi", QString::number(c.hatch));
        setField(dialog, "colourImageDpi", QString::number(c.colour));
        setField(dialog, "monochromeImageDpi", QString::number(c.monochrome));
        QString box;
        // Has to be set up before accept(), because a message box opened there blocks until
        // something closes it. `box` stays empty if none appears.
        closeNextBox(box, true);
        dialog.accept();
        QApplication::processEvents();
        // The corrected values are already written after the first OK, even in the cases where the
        // dialog stays open.
        EXPECT_EQ(properties.vectorDpi, c.wantVector);
        EXPECT_EQ(properties.hatchDpi, c.wantHatch);
        EXPECT_EQ(properties.colourImageDpi, c.wantColour);
        EXPECT_EQ(properties.monochromeImageDpi, c.wantMonochrome);
        if (c.saysReset) {
            EXPECT_EQ(box, "Resolution reset: La résolution du raster ne peut pas dépasser les paramètres de "
                           "résolution vectorielle actuels.");
            EXPECT_NE(dialog.result(), QDialog::Accepted) << "stays open on the corrected values";
            EXPECT_EQ(dialog.findChild<QLineEdit*>("colourImageDpi")->text(), QString::number(c.wantColour));
            // The fields now hold values within the bounds, so a second OK goes through.
            dialog.accept();
        } else {
            EXPECT_EQ(box, "");
        }
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
    }
}

TEST(PdfFurtherProperties, AnUnknownPdfAIsNoneAndWhatOnlyTheCacheServesGoesWithIt)
{
    PdfCustomProperties properties;
    // 5 matches no entry of the list; the dialog shows "Aucun" for it and stores 0 on OK.
    properties.pdfA = 5;
    properties.usesCache = true;
    properties.blocksAsPdfBlocks = properties.xrefsAsPdfBlocks = properties.multiThreaded = true;
    std::vector<PdfWatermark> stamps;
    CCustomPDFPropertiesDialog dialog(properties, 1, stamps);
    EXPECT_EQ(dialog.findChild<QComboBox*>("pdfA")->currentText(), "Aucun");
    auto* cache = dialog.findChild<QCheckBox*>("cache");
    auto* blocks = dialog.findChild<QCheckBox*>("blocks");
    auto* xrefs = dialog.findChild<QCheckBox*>("xrefs");
    blocks->setChecked(false);
    EXPECT_FALSE(xrefs->isEnabled());
    // Ticked again so that the box is on and enabled, and its being disabled next can only come
    // from the cache.
    blocks->setChecked(true);
    cache->setChecked(false);
    EXPECT_FALSE(blocks->isEnabled());
    EXPECT_FALSE(dialog.findChild<QCheckBox*>("multiThreaded")->isEnabled());
    dialog.accept();
    EXPECT_EQ(properties.pdfA, 0);
    // The three dependent settings started as true and the blocks box was ticked just before, yet
    // all of them are stored as off together with the cache.
    EXPECT_FALSE(properties.usesCache || properties.blocksAsPdfBlocks || properties.xrefsAsPdfBlocks ||
                 properties.multiThreaded);
}

TEST(PdfFurtherProperties, StampButtonsChangeTheListAtOnceAndAnEmptyStampIsNotAdded)
{
    PdfCustomProperties properties;
    std::vector<PdfWatermark> stamps(2);
    stamps[0].text = "COPIE";
    stamps[1].text = "BROUILLON";
    {
        // The dialog works directly on the caller's list, so the changes are seen in `stamps`
        // while it is still open.
        CCustomPDFPropertiesDialog dialog(properties, 3, stamps);
        EXPECT_EQ(countText(dialog), "Nombre total d'empreinte/filigranes de traçage : 2");
        auto* clear = childWithText<QPushButton>(dialog, "Effacer les empreintes");
        ASSERT_TRUE(clear);
        clear->click();
        EXPECT_TRUE(stamps.empty());
        // The dialog is never shown, so isVisible() would be false for all its children;
        // isHidden() tells whether this button itself was hidden.
        EXPECT_TRUE(clear->isHidden());
        EXPECT_EQ(countText(dialog), "Total plotstamps/watermarks count: 0");

        // Neither a text nor a picture.
        onNextModal([](QWidget& window) { static_cast<QDialog&>(window).accept(); });
        childWithText<QPushButton>(dialog, "empreinte d'impression")->click();
        EXPECT_TRUE(stamps.empty());
        EXPECT_TRUE(clear->isHidden());

        onNextModal([](QWidget& window) {
            window.findChild<QLineEdit*>("stampText")->setText("VISA");
            static_cast<QDialog&>(window).accept();
        });
        childWithText<QPushButton>(dialog, "empreinte d'impression")->click();
        EXPECT_EQ(countText(dialog), "Total plotstamps/watermarks count: 1");
        EXPECT_FALSE(clear->isHidden());
        // Cancelling does not take the new stamp back, as the button has already put it into the
        // list.
        dialog.reject();
    }
    ASSERT_EQ(stamps.size(), 1u) << "kept although the dialog was cancelled";
    EXPECT_EQ(stamps[0].text, "VISA");
}

TEST(PdfSecurityOptions, OkRewritesTheSevenBitsShownAndKeepsTheOthers)
{
    QString user = "lecteur";
    QString owner;
    // 41 is 32 + 8 + 1. OK without touching a box must give the same bits back, which shows that
    // reading and writing them agree.
    std::uint32_t permissions = 41;
    {
        CPDFSecurityOptionsDialog dialog(user, owner, permissions);
        dialog.accept();
    }
    EXPECT_EQ(permissions, 41u);
    EXPECT_EQ(user, "lecteur");

    // 0x300 sets two bits that no box stands for; they have to survive although OK rebuilds the
    // others.
    permissions = 0x300 | 41;
    {
        CPDFSecurityOptionsDialog dialog(user, owner, permissions);
        for (QCheckBox* box : dialog.findChildren<QCheckBox*>())
            box->setChecked(false);
        // After all boxes are cleared this one alone is ticked. It stands for the value 2, so the
        // result is 0x300 + 2 = 0x302.
        childWithText<QCheckBox>(dialog, "Autorise l'assemblage du document")->setChecked(true);
        dialog.findChild<QLineEdit*>("ownerPassword")->setText("maître");
        dialog.accept();
    }
    EXPECT_EQ(permissions, 0x300u | 2);
    EXPECT_EQ(owner, "maître");

    {
        // Changes both a password and the boxes before cancelling, so that a value written too
        // early would show.
        CPDFSecurityOptionsDialog dialog(user, owner, permissions);
        dialog.findChild<QLineEdit*>("userPassword")->clear();
        for (QCheckBox* box : dialog.findChildren<QCheckBox*>())
            box->setChecked(true);
        dialog.reject();
    }
    EXPECT_EQ(permissions, 0x300u | 2) << "Cancel changes nothing";
    EXPECT_EQ(user, "lecteur");
}

TEST(PdfSecurityOptions, APasswordThatNoReaderCouldTakeIsRefusedAndTheDialogStays)
{
    QString user = "lecteur";
    QString owner;
    std::uint32_t permissions = 41;
    CPDFSecurityOptionsDialog dialog(user, owner, permissions);
    dialog.show();
    // 128 bytes of UTF-8, though 64 characters.
    for (const char* field : {"userPassword", "ownerPassword"}) {
        // The character U+00E9 takes two bytes in UTF-8, so 64 of them make 128, one more than
        // allowed. A check that counted characters would let this pass.
        setField(dialog, field, QString(64, QChar(0xE9)));
        QString box;
        closeNextBox(box);
        dialog.accept();
        QApplication::processEvents();
        EXPECT_TRUE(box.startsWith("Un mot de passe PDF tient en 127 octets au plus")) << field << qPrintable(box);
        EXPECT_NE(dialog.result(), QDialog::Accepted) << field;
        // A refused OK must leave both of the caller's strings as they were.
        EXPECT_EQ(user, "lecteur");
        EXPECT_EQ(owner, "");
        // Emptied so that the next field is judged by itself; the long password left here would be
        // refused again.
        setField(dialog, field, {});
    }
    // 63 * 2 + 1 = 127 bytes, exactly the limit, is still accepted.
    setField(dialog, "userPassword", QString(63, QChar(0xE9)) + "a");
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(user, QString(63, QChar(0xE9)) + "a");
}

TEST(PdfStamp, ValuesAreBoundedAndTheRotationFollowsThePlace)
{
    struct Case {
        QString position;
        bool isVertical, isUpsideDown;
        double rotation;
    };
    // For a stamp from corner to corner the typed 45 degrees and the vertical setting have no
    // effect; only upside down adds half a turn. In the header they add up: pi/4 + pi/2 + pi, or
    // 315 degrees.
    const Case cases[] = {
        {"Upper left corner to lower right corner", true, false, 0},
        {"Upper left corner to lower right corner", true, true, std::numbers::pi},
        {"Header in page center", false, false, std::numbers::pi / 4},
        {"Header in page center", true, true, std::numbers::pi / 4 + std::numbers::pi / 2 + std::numbers::pi},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.position.toStdString() + (c.isVertical ? " vertical" : "") + (c.isUpsideDown ? " upside" : ""));
        PdfWatermark entry;
        PlotStampWMarkDialog dialog(entry, 1);
        // With a single page there is nothing to choose, so the list of pages is hidden and the
        // stored page stays -1, for every page.
        EXPECT_TRUE(dialog.findChild<QComboBox*>("stampPage")->isHidden());
        setField(dialog, "opacity", "150");
        setField(dialog, "fontSize", "90");
        setField(dialog, "rotation", "45");
        dialog.findChild<QComboBox*>("stampPosition")->setCurrentText(c.position);
        comboHolding(dialog, "Vertical")->setCurrentText(c.isVertical ? "Vertical" : "Horizontal");
        childWithText<QCheckBox>(dialog, "Tampon à l'envers")->setChecked(c.isUpsideDown);
        dialog.findChild<QComboBox*>("stampColour")->setCurrentText("Blue");
        dialog.accept();
        // The typed opacity of 150 is cut to 100 and the font size of 90 to 72.
        EXPECT_EQ(entry.opacity, 100);
        EXPECT_EQ(entry.fontSize, 72);
        EXPECT_NEAR(entry.rotation, c.rotation, 1e-12);
        EXPECT_EQ(entry.page, -1);
        // Blue sits in the high byte of the three and red in the low one, the reverse of the usual
        // RRGGBB notation.
        EXPECT_EQ(entry.colour, 0xFF0000u);
    }
}

TEST(PdfStamp, ACancelledColourKeepsTheOldOneAndThePageCountsFromZero)
{
    PdfWatermark entry;
    entry.colour = 0x123456;
    PlotStampWMarkDialog dialog(entry, 3);
    auto* pages = dialog.findChild<QComboBox*>("stampPage");
    // Three pages and the entry for every page in front of them. "Page 2" is therefore entry 2 of
    // the list but is stored as page 1.
    EXPECT_EQ(pages->count(), 4);
    EXPECT_EQ(pages->itemText(0), "Every page");
    pages->setCurrentText("Page 2");
    auto* colour = dialog.findChild<QComboBox*>("stampColour");
    colour->setCurrentText("Select color...");
    onNextModal([](QWidget& window) { static_cast<QDialog&>(window).reject(); });
    // Setting the current text from code does not emit activated(), which Qt sends only for a
    // choice by the user, so the signal is sent by hand to open the colour dialog.
    emit colour->activated(colour->currentIndex());
    dialog.findChild<QLineEdit*>("stampText")->setText("PLAN");
    dialog.accept();
    // The list still stood on "Select color..." before the cancelled dialog, which is no colour;
    // the old value must remain.
    EXPECT_EQ(entry.colour, 0x123456u);
    EXPECT_EQ(entry.page, 1);
    EXPECT_EQ(entry.text, "PLAN");
}

TEST(PdfStamp, APictureTurnsTheDialogToItsPlacesAndRemovingItTurnsItBack)
{
    const QString picture = scratchPath("stamp.png");
    QImage(8, 8, QImage::Format_RGB32).save(picture);
    // An empty file that its owner may write but not read, to stand for a picture that cannot be
    // loaded.
    const QString unreadable = scratchFile("stamp.bmp", "");
    QFile(unreadable).setPermissions(QFileDevice::WriteOwner);
    const auto choose = [](const QString& path) {
        // The path is captured by value, because the handler runs only after choose() has
        // returned.
        onNextModal([path](QWidget& window) {
            auto& files = static_cast<QFileDialog&>(window);
            files.selectFile(path);
            // accept() is protected in QFileDialog but public in QDialog, hence the cast; being
            // virtual, it still runs the file dialog's version.
            static_cast<QDialog&>(files).accept();
        });
    };

    PdfWatermark entry;
    PlotStampWMarkDialog dialog(entry, 1);
    auto* button = childWithText<QPushButton>(dialog, "Charge l'image...");
    ASSERT_TRUE(button);
    auto* positions = dialog.findChild<QComboBox*>("stampPosition");
    if (!QFileInfo(unreadable).isReadable()) { // as root every file is readable
        choose(unreadable);
        button->click();
        // The path is taken over at once, before OK, even though the picture cannot be read and
        // the dialog keeps the 11 places of a text stamp.
        EXPECT_EQ(entry.imagePath, unreadable);
        EXPECT_EQ(button->text(), "Charge l'image...") << "stays a text stamp";
        EXPECT_EQ(positions->count(), 11);
    }

    choose(picture);
    button->click();
    EXPECT_EQ(button->text(), "Remove Image");
    // A picture has its own list of 9 places, and the text field is switched off while one is
    // loaded.
    EXPECT_EQ(positions->count(), 9);
    EXPECT_EQ(positions->itemText(0), "Page's center");
    EXPECT_FALSE(dialog.findChild<QLineEdit*>("stampText")->isEnabled());
    EXPECT_EQ(dialog.findChild<QLineEdit*>("imageWidth")->text(), "50");
    positions->setCurrentText("Lower right corner");
    dialog.accept();
    EXPECT_EQ(entry.imagePath, picture);
    EXPECT_EQ(entry.position, PdfWatermark::kLowerRight);
    EXPECT_EQ(entry.imageWidth, 50);

    // With a picture loaded the same button removes it without opening a file dialog, so no
    // handler is set up here.
    button->click();
    EXPECT_EQ(button->text(), "Load Image...");
    EXPECT_EQ(positions->count(), 11);
    dialog.accept();
    // The second OK writes to the same entry and has to clear the path and both sizes that the
    // first one left there.
    EXPECT_EQ(entry.imagePath, "");
    EXPECT_EQ(entry.imageWidth, 0);
    EXPECT_EQ(entry.imageHeight, 0);
}
