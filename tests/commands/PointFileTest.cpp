#include "commands/pointfile/PointFile.h"

#include <gtest/gtest.h>

TEST(PointFile, FindsTheSeparatorAndTheColumnNames)
{
    const OdGePoint3dArray expected = {{-12.5, 4, 700}, {1, 2, 0}};
    for (const char* text :
         {"X;Y;Z\n-12,5;4;700\n1;2\n", "X,Y,Z\r\n-12.5,4,700\r\n\r\n1,2,x\r\n,5,5", "-12.5;+4;7e2\n1;2;\n",
          "  -12.5   4  700\n 1 2 0", "\xEF\xBB\xBF\"-12.5\"\t\"4\"\t700\n1\t2\t0"})
        EXPECT_EQ(PointFile(text, {}).points(), expected) << text;
}

TEST(PointFile, KeepsASurveyAcrossAZoneBorderInOnePiece)
{
    const OdGePoint3dArray points =
        PointFile("45;5.999;-32768\n45;6.001;10", {.isWgs84 = true, .zScale = 2, .zOffset = 100}).points();
    EXPECT_NEAR(points[1].x - points[0].x, 158, 2);
    EXPECT_EQ(points[0].z, 60);
}

TEST(PointFile, AColumnLeftEmptyIsStillAColumn)
{
    // A plan survey: its elevations are blank, after the separator or under their column name.
    for (const char* text : {"X;Y;Z\n1;2;\n3;4;\n", "X;Y;Z\n1;2\n3;4\n", "1;2;\n3;4;\n"}) {
        const PointFile file(text, {});
        EXPECT_EQ(file.table().columnCount(), 3) << text;
        EXPECT_EQ(file.points(), (OdGePoint3dArray{{1, 2, 0}, {3, 4, 0}})) << text;
    }
    EXPECT_EQ(PointFile("1 2 \n3 4\n", {}).table().columnCount(), 2) << "blanks after the last cell are none";
}
