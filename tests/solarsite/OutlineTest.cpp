/*
 * Tests the library that traces outlines in a picture, first through its exported function and the
 * wrapper callImageOutline, then through the ICONT command, which draws the outlines as polylines.
 * The picture isn't passed as an argument: its path stands in the ImageOutlinePath setting, so a
 * test must write that setting before it calls. The outlines come back as text, which
 * readOutlineText turns into points.
 */
#include "drawing/entities/polylines/OdDbPolyline.h"
#include "imgoutline/ImgOutLine.h"
#include "program/ProgramTest.h"
#include "solarsite/outline/ImageOutlineLibrary.h"
#include "solarsite/outline/OutlineText.h"
#include "toolkit/settings/CRegistryHelper.h"

#include <QImage>
#include <QLibrary>
#include <QPainter>

namespace {

class ImageOutline : public ProgramTest {
protected:
    /// White rectangles on black, as the library's picture.
    void usePicture(const QList<QRect>& rectangles, QSize size = {200, 100})
    {
        QImage picture(size, QImage::Format_RGB32);
        picture.fill(Qt::black);
        QPainter painter(&picture);
        for (const QRect& rectangle : rectangles)
            painter.fillRect(rectangle, Qt::white);
        // The painter is still in scope, so it is ended by hand before the picture is saved.
        painter.end();
        // A failed save leaves only this helper: the path is then not stored, and the calling test
        // runs on.
        ASSERT_TRUE(picture.save(scratch("picture.png")));
        CRegistryHelper(CRegistryHelper::kSolarKey).WriteString("ImageOutlinePath", scratch("picture.png"));
    }

    // Calls the exported function with a buffer of the given number of UTF-16 units. The text may
    // be outlines or an error, so the caller must look at result; -1 means that the function
    // wasn't found.
    std::u16string call(std::int32_t size, std::int32_t& result)
    {
        QLibrary library(imageOutlineLibraryPath());
        const auto outline = reinterpret_cast<ImgOutLineFunction>(library.resolve("ImgOutLine"));
        EXPECT_TRUE(outline) << library.errorString().toStdString();
        std::u16string buffer(std::size_t(size), u'\0');
        result = outline ? outline(buffer.data(), size, 5, 1.5, 50, 150, 1, 1, 1) : -1;
        // Without a null in the buffer, find returns npos and the whole buffer is returned.
        return buffer.substr(0, buffer.find(u'\0'));
    }
};

TEST_F(ImageOutline, ARectangleGivesOutlinesAlongItsBorderCountedUpwards)
{
    usePicture({QRect(40, 10, 100, 50)});
    const ImageOutlineAnswer answer = callImageOutline();
    ASSERT_TRUE(answer.outlines) << answer.error.toStdString();
    const auto contours = readOutlineText(*answer.outlines);
    ASSERT_FALSE(contours.empty());
    for (const auto& contour : contours) {
        for (const OdGePoint2d& point : contour) {
            // Near the border: rows 10 to 59 from the top are 40 to 89 from the bottom of 100.
            const bool nearSide = std::abs(point.x - 40) < 5 || std::abs(point.x - 139) < 5;
            // If y were counted downwards, the borders would lie at 10 and 59, and points along
            // the middle of them would fail.
            const bool nearEnd = std::abs(point.y - 40) < 5 || std::abs(point.y - 89) < 5;
            EXPECT_TRUE(nearSide || nearEnd) << point.x << "," << point.y;
        }
    }
}

TEST_F(ImageOutline, ABufferTooSmallIsToldTheSizeThatThenSucceeds)
{
    usePicture({QRect(40, 10, 100, 50)});
    std::int32_t result = 0;
    // About a million units, so that the first call succeeds and shows the length of the text.
    const std::u16string whole = call(1 << 20, result);
    ASSERT_EQ(result, 1);
    // The library wants two units more than the text. One less would still hold the text and its
    // null, yet it is refused.
    const auto required = std::int32_t(whole.size() + 2);
    EXPECT_EQ(call(required - 1, result),
              u"Buffer too small. Required size: " + std::u16string(QString::number(required).toStdU16String()));
    EXPECT_EQ(result, 0);
    EXPECT_EQ(call(required, result), whole);
    EXPECT_EQ(result, 1);
}

TEST_F(ImageOutline, TellsOfAMissingPictureAndOfAUniformOne)
{
    CRegistryHelper(CRegistryHelper::kSolarKey).WriteString("ImageOutlinePath", scratch("none.png"));
    EXPECT_EQ(callImageOutline().error, "Erreur de chargement de l'image");
    usePicture({});
    // A uniform picture is no error: it gives a valid answer with an empty list.
    EXPECT_EQ(callImageOutline().outlines, R"({"contours":[]})");
}

TEST_F(ImageOutline, TheCommandDrawsADetailedPictureAfterGrowingItsBuffer)
{
    QList<QRect> squares;
    // 144 separate squares; the last starts at 10 + 11 × 30 = 340 and ends inside the 400 pixels.
    for (int row = 0; row < 12; ++row)
        for (int column = 0; column < 12; ++column)
            squares << QRect(10 + column * 30, 10 + row * 30, 15, 15);
    usePicture(squares, {400, 400});
    std::int32_t result = 0;
    // The text has to be longer than this, or the command would not need to grow its buffer.
    ASSERT_GT(call(1 << 22, result).size(), 10240u);
    const QStringList printed = run("new\ntype ICONT");
    EXPECT_FALSE(printed.join('\n').contains("box:")) << printed.join('\n').toStdString();
    // At least one outline a square; a square may give several.
    EXPECT_GE(entities<OdDbPolyline>().size(), 144u);
    EXPECT_FALSE(entities<OdDbPolyline>()[0]->isClosed());
}

TEST_F(ImageOutline, TheCommandReportsAMissingLibraryAndDrawsNothing)
{
    // The library's path is passed here, so the failure comes before a picture matters.
    EXPECT_EQ(callImageOutline(scratch("none.so")).error, "Impossible de charger TsImgOutLineDll.dll");
    CRegistryHelper(CRegistryHelper::kSolarKey).WriteString("ImageOutlinePath", scratch("none.png"));
    EXPECT_THAT(run("new\ntype ICONT"), testing::Contains("box: Erreur de chargement de l'image"));
    EXPECT_TRUE(entities().empty());
}

} // namespace
