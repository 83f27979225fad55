#include "commands/pointfile/PointFile.h"

#include <gtest/gtest.h>

TEST(PointFile, FindsTheSeparatorAndTheColumnNames)
{
    const OdGePoint3dArray expected = {{-12.5, 4, 700}, {1, 2, 0}};
    for (const char* text :
         {"X;Y;Z\n-12,5;4;700\n1;2;0\n", "X,Y,Z\r\n-12.5,4,700\r\n\r\n1,2,0\r\n", "-12.5;+4;7e2\n1;2;0\n",
          "  -12.5   4  700\n 1 2 0", "\xEF\xBB\xBF\"-12.5\"\t\"4\"\t700\n1\t2\t0"}) {
        const PointFileReading reading = PointFile(text, {}).read();
        EXPECT_EQ(reading.points, expected) << text;
        EXPECT_EQ(reading.leftOut(), 0) << text;
    }
}

TEST(PointFile, ReadsANumberFollowedByASeparatorOfAnotherKind)
{
    // A blank after each separator: the blank may be taken for the separator, and the cells then end in the other.
    using enum PointFileSettings::Separator;
    const OdGePoint3dArray expected = {{-12.5, 4, 700}, {1, 2, 0}};
    for (const auto separator : {kTab, kSpace, kSemicolon, kComma}) {
        for (const char* text : {"-12.5, 4, 700\n1, 2, 0\n", "-12.5; 4; 700\n1; 2; 0\n", "-12.5,\t4,\t700\n1,\t2,\t0",
                                 "-12,5; 4; 700\n1; 2; 0\n"}) {
            const PointFile file(text, {.separator = separator});
            const PointFileReading reading = file.read();
            EXPECT_EQ(reading.points, expected) << text << " from separator " << separator;
            EXPECT_EQ(reading.leftOut(), 0) << text << " from separator " << separator;
        }
    }
    // The header is still words, and a cell of a number and a letter is still none.
    EXPECT_EQ(PointFile("X, Y, Z\n1, 2, 3\n", {}).read().points, (OdGePoint3dArray{{1, 2, 3}}));
    EXPECT_EQ(PointFile("1 2 3\n4x, 5 6\n", {}).read().withoutNumbers.count, 1);
}

TEST(PointFile, LeavesOutTheLinesThatDoNotGiveTheirNumbersAndSaysWhich)
{
    struct Case {
        const char* text;
        OdGePoint3dArray kept;
        int leftOut;
        int firstLine;
        const char* firstText;
        PointFileSettings settings = {};
    };
    const Case cases[] = {
        // A comment among Lambert-93 points, cut at its blanks.
        {"700000 6600000 100\n700010 6600000 101\n# levé du 2024-05-01\n700010 6600010 102\n",
         {{700000, 6600000, 100}, {700010, 6600000, 101}, {700010, 6600010, 102}},
         1,
         3,
         "# levé du 2024-05-01"},
        {"1;2;3\n4;x;6\n7;8;9m\n;5;6\n", {{1, 2, 3}}, 3, 2, "4;x;6"},
        // Among points with an elevation, one without has lost it.
        {"1;2;3\n4;5\n7;8;\n", {{1, 2, 3}}, 2, 2, "4;5"},
        {"1;2;3\nnan;5;6\n1e999;2;3\n+-1;2;3\n;;\n", {{1, 2, 3}}, 4, 2, "nan;5;6"},
        // Blank lines and CR LF count as an editor counts them; the header of words is no line of survey.
        {"X;Y;Z\r\n1;2;3\r\n\r\n4;;6\r\n", {{1, 2, 3}}, 1, 4, "4;;6"},
        {"X;Y;Z\n1;2;3\n", {{1, 2, 3}}, 0, 0, ""},
        // A first line with a number in it is survey, and reported when it is faulty; one of numbers is no header,
        // whatever the last file had.
        {"1;2;3m\n4;5;6\n", {{4, 5, 6}}, 1, 1, "1;2;3m"},
        {"1;2;3\n4;5;6\n", {{1, 2, 3}, {4, 5, 6}}, 0, 0, "", {.hasColumnNames = true}},
        {"N°;X;Y;Z\nP1;+1,5;-2.5;7e2\nP2;\"3\";4;5\nP3;3;4;5.5.5\n",
         {{1.5, -2.5, 700}, {3, 4, 5}},
         1,
         4,
         "P3;3;4;5.5.5",
         {.columns = {2, 3, 4}}},
    };
    for (const Case& file : cases) {
        const PointFileReading reading = PointFile(file.text, file.settings).read();
        ASSERT_EQ(reading.points.size(), file.kept.size()) << file.text;
        for (std::size_t index = 0; index < file.kept.size(); ++index)
            EXPECT_TRUE(reading.points[index].isEqualTo(file.kept[index], OdGeTol{0.01})) << file.text;
        EXPECT_EQ(reading.withoutNumbers.count, file.leftOut) << file.text;
        EXPECT_EQ(reading.withoutNumbers.firstLine, file.firstLine) << file.text;
        EXPECT_EQ(reading.withoutNumbers.firstText, QString::fromUtf8(file.firstText)) << file.text;
        EXPECT_EQ(reading.outsideDegrees.count, 0) << file.text;
    }

    EXPECT_EQ(PointFile(cases[0].text, {}).read().leftOutMessage(),
              "1 ligne écartée, faute des nombres que demandent les colonnes : ligne 3, « # levé du 2024-05-01 »");
    EXPECT_EQ(PointFile(cases[1].text, {}).read().leftOutMessage(),
              "3 lignes écartées, faute des nombres que demandent les colonnes ; la première : ligne 2, « 4;x;6 »");
    EXPECT_EQ(PointFile("1;2;3\n", {}).read().leftOutMessage(), "");
}

TEST(PointFile, BlamesDegreesOutOfRangeOnThemselves)
{
    // A survey in metres read with the WGS84 box ticked: its numbers are there, but they are no degrees.
    const PointFileReading reading =
        PointFile("43.6;1.44;100\n700000;6600000;100\n-90.5;2;3\n1;x;3\n", {.isWgs84 = true}).read();
    ASSERT_EQ(reading.points.size(), 1u);
    EXPECT_TRUE(reading.points[0].isEqualTo({374090.3990, 4828629.4958, 100}, OdGeTol{0.01}));
    EXPECT_EQ(reading.outsideDegrees.count, 2);
    EXPECT_EQ(reading.withoutNumbers.count, 1);
    EXPECT_EQ(reading.leftOut(), 3);
    EXPECT_EQ(reading.leftOutMessage(),
              "1 ligne écartée, faute des nombres que demandent les colonnes : ligne 4, « 1;x;3 »\n"
              "2 lignes écartées, hors des degrés d'une latitude (±90°) et d'une longitude (±180°) WGS84 ; la "
              "première : ligne 2, « 700000;6600000;100 »");
    EXPECT_EQ(PointFile("90;180;1\n-90;-180;2\n", {.isWgs84 = true}).read().leftOut(), 0);
}

TEST(PointFile, KeepsASurveyAcrossAZoneBorderInOnePiece)
{
    const OdGePoint3dArray points =
        PointFile("45;5.999;-32768\n45;6.001;10", {.isWgs84 = true, .zScale = 2, .zOffset = 100}).read().points;
    EXPECT_NEAR(points[1].x - points[0].x, 157.6308, 0.01);
    EXPECT_EQ(points[0].z, 60);
}

TEST(PointFile, AColumnLeftEmptyIsStillAColumn)
{
    // A plan survey: its elevations are blank, after the separator or under their column name.
    for (const char* text : {"X;Y;Z\n1;2;\n3;4;\n", "X;Y;Z\n1;2\n3;4\n", "1;2;\n3;4;\n"}) {
        const PointFile file(text, {});
        EXPECT_EQ(file.table().columnCount(), 3) << text;
        const PointFileReading reading = file.read();
        EXPECT_EQ(reading.points, (OdGePoint3dArray{{1, 2, 0}, {3, 4, 0}})) << text;
        EXPECT_EQ(reading.leftOut(), 0) << text;
    }
    EXPECT_EQ(PointFile("1 2 \n3 4\n", {}).table().columnCount(), 2) << "blanks after the last cell are none";
    const PointFileReading withComment = PointFile("X;Y;Z\n1;2;\n# relevé;du;lundi\n3;4;\n", {}).read();
    EXPECT_EQ(withComment.points, (OdGePoint3dArray{{1, 2, 0}, {3, 4, 0}})) << "a faulty line gives no elevation";
    EXPECT_EQ(withComment.leftOut(), 1);
}
