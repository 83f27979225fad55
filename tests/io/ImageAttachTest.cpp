/*
 * Drives the image attach command through scripted sessions and looks at the entities and
 * definitions that it leaves in the drawing. The fixture writes two pictures of one base name into
 * sibling folders and presets the command's settings before each test's script runs. Sizes, not
 * pixels, tell the two pictures apart.
 */
#include "drawing/entities/images/OdDbRasterImage.h"
#include "drawing/entities/images/OdDbRasterImageDef.h"
#include "program/ProgramTest.h"
#include "toolkit/settings/CRegistryHelper.h"

#include <QDir>
#include <QImage>

namespace {

class ImageAttach : public ProgramTest {
protected:
    ImageAttach()
    {
        QDir().mkpath(scratch("site/north"));
        QDir().mkpath(scratch("site/south"));
        // The pixels stay unset, since the tests look at sizes alone.
        QImage(1000, 500, QImage::Format_RGB32).save(scratch("site/north/plan.png"));
        QImage(20, 10, QImage::Format_RGB32).save(scratch("site/south/plan.png"));
        const CRegistryHelper settings(CRegistryHelper::kCommandsKey);
        settings.WriteInt("ImageIsCheckPoint", 0);
        settings.WriteDouble("ImageScale", 1);
    }

    QString definitionPath(const OdDbRasterImage& image)
    {
        return image.imageDefId().safeOpen<OdDbRasterImageDef>()->sourceFileName();
    }
};

} // namespace

TEST_F(ImageAttach, StoresARelativePathThatStillLeadsToThePictureAfterAMove)
{
    // The drawing is saved once before the pictures are attached, so that it has a folder for
    // their paths to be relative to.
    run("new\nsave $SCRATCH/site/plan.dwg\n"
        "type _IMAGEATTACH\nfile $SCRATCH/site/north/plan.png\npress OK\n"
        "type _IMAGEATTACH\nfile $SCRATCH/site/south/plan.png\npress OK\n"
        "save $SCRATCH/site/plan.dwg\nclose");
    // Moving the whole folder leaves an absolute path pointing at nothing, while a relative one
    // still holds.
    ASSERT_TRUE(QDir().rename(scratch("site"), scratch("moved")));
    run("open $SCRATCH/moved/plan.dwg");

    const auto images = entities<OdDbRasterImage>();
    ASSERT_EQ(images.size(), 2u);
    // Files of one base name from two folders keep pictures of their own.
    EXPECT_EQ(definitionPath(*images[0]), "north/plan.png");
    EXPECT_EQ(definitionPath(*images[1]), "south/plan.png");
    // 20 pixels is the southern picture; 1000 would mean that it had been given the northern one.
    EXPECT_EQ(images[1]->imageDefId().safeOpen<OdDbRasterImageDef>()->image().width(), 20);
    // 1000 by 500 pixels of 72 to the inch.
    EXPECT_NEAR(images[0]->widthVector().length(), 352.78, 0.01);
    EXPECT_NEAR(images[0]->heightVector().length(), 176.39, 0.01);
}

TEST_F(ImageAttach, RefusesAnUnreadableFileAndTakesTheDefaultScaleOnEnter)
{
    CRegistryHelper(CRegistryHelper::kCommandsKey).WriteInt("ImageIsRelatif", 1);
    const QStringList printed = run("new\nwrite $SCRATCH/broken.png not a picture\n"
                                    "type _IMAGEATTACH\nfile $SCRATCH/broken.png\npress OK");
    EXPECT_EQ(printed.filter("box: L'image").size(), 1);
    EXPECT_TRUE(entities<OdDbRasterImage>().empty());

    CRegistryHelper(CRegistryHelper::kCommandsKey).WriteInt("ImageIsCheckScale", 1);
    // The bare "type" at the end is the Enter that answers the scale prompt.
    run("type _IMAGEATTACH\nfile $SCRATCH/site/south/plan.png\npress OK\ntype");
    const auto images = entities<OdDbRasterImage>();
    ASSERT_EQ(images.size(), 1u);
    // One pixel at 72 to the inch is 25.4 / 72 = 0.35278 mm.
    EXPECT_NEAR(images[0]->widthVector().length(), 20 * 0.35278, 1e-4);
}
