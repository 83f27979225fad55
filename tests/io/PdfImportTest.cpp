/*
 * Checks how PDF pages turn into drawing entities, from path geometry up to the import command.
 * Hand-built subpaths go through chainOf() and optimized(). Page tests call readPdfPage() and hand
 * its result to importPdfItems() with options and a placement, then look at what the current
 * drawing holds. Where a sample file would not pin down the numbers, small PDFs are put together
 * as text, so the expected coordinates can be read off their content streams. Import helpers start
 * a new drawing first, since entities() would otherwise still hold the previous result.
 */
#include "drawing/entities/blocks/OdDbBlockReference.h"
#include "drawing/entities/hatch/OdDbHatch.h"
#include "drawing/entities/text/OdDbText.h"
#include "io/pdfimport/PdfGeometry.h"
#include "io/pdfimport/PdfPageImport.h"
#include "io/pdfimport/PdfPageReader.h"
#include "program/ProgramTest.h"
#include "toolkit/settings/SettingsSection.h"

#include <numbers>

namespace {

/// A drawing unit is then a point of the page.
constexpr double kPointsPerInchForTests = 72;

/// The four quarters of a circle of radius 100 about (200, 300), as PDF writers draw it.
PdfSubpath circle()
{
    // A cubic curve comes closest to a quarter circle when its control points lie 4/3 * tan(pi/8),
    // about 0.5523 of the radius, along the tangents; here that is 55.23.
    constexpr double k = 0.5522847498 * 100;
    const OdGePoint2d c{200, 300};
    PdfSubpath path;
    // Points and control flags are parallel lists, so they are filled together and stay equally
    // long.
    const auto add = [&](OdGeVector2d offset, bool isControl) {
        path.points.push_back(c + offset);
        path.isControl.push_back(isControl);
    };
    add({100, 0}, false);
    // Each quarter adds two control points and an end point, which makes 1 + 4 * 3 = 13 points.
    // The last one falls on the start again, although the path is also marked as closed.
    for (const auto& [a, b, end] :
         std::initializer_list<std::array<OdGeVector2d, 3>>{{{{100, k}, {k, 100}, {0, 100}}},
                                                            {{{-k, 100}, {-100, k}, {-100, 0}}},
                                                            {{{-100, -k}, {-k, -100}, {0, -100}}},
                                                            {{{k, -100}, {100, -k}, {100, 0}}}}) {
        add(a, true);
        add(b, true);
        add(end, false);
    }
    path.isClosed = true;
    return path;
}

// A type that does not occur has no key at all, so callers use contains() for absence, and at()
// throws when an expected type is missing.
std::map<QString, int> countByType(const std::vector<OdSmartPtr<const OdDbEntity>>& entities)
{
    std::map<QString, int> counts;
    for (const auto& entity : entities)
        ++counts[entity->isA()->dxfName()];
    return counts;
}

} // namespace

TEST(PdfGeometry, CurvesBecomeArcsAndStraightRunsOneSegment)
{
    const OdGePolyline2d round = chainOf(circle());
    // One vertex for each quarter: the repeated start point must not become a fifth.
    ASSERT_EQ(round.vertices.size(), 4u);
    EXPECT_TRUE(round.closed);
    // A bulge is the tangent of a quarter of the arc's angle: a quarter turn gives tan(pi/8),
    // about 0.414, positive because the circle runs counter-clockwise.
    for (const OdGePolyline2d::Vertex& vertex : round.vertices)
        EXPECT_NEAR(vertex.bulge, std::tan(std::numbers::pi / 8), 1e-3);
    EXPECT_NEAR(round.segmentAt(1).radius(), 100, 0.05);

    // The doubled point (5, 0) also lies on the straight run from (0, 0) to (10, 0), so only (0,
    // 0), (10, 0) and (10, 10) are left.
    PdfSubpath zigzag{{{0, 0}, {5, 0}, {5, 0}, {10, 0}, {10, 10}}, {false, false, false, false, false}};
    const OdGePolyline2d tidy = optimized(chainOf(zigzag));
    EXPECT_EQ(tidy.vertices.size(), 3u);
}

using PdfImport = ProgramTest;

TEST_F(PdfImport, EachOptionChangesWhatIsMade)
{
    REQUIRE_SAMPLES();
    const QString path = samplePath("pdf/dimtad_dimjust.pdf");
    PdfImportOptions defaults = PdfImportOptions::load();
    // The stored default of the mode: lineweights, joined segments, fills as hatches and optimised geometry.
    for (int flag = 0; flag < PdfImportOptions::kFlagCount; ++flag) {
        using enum PdfImportOptions::Flag;
        // The comparison relies on the order of the enum: the flags up to and including
        // kGradientFills are on by default.
        const bool isOn = flag <= kGradientFills || flag == kLineweight || flag == kJoinSegments ||
                          flag == kSolidsToHatches || flag == kGeometryOptimization;
        EXPECT_EQ(defaults.has(PdfImportOptions::Flag(flag)), isOn) << flag;
    }
    PdfImportOptions noVectors = defaults;
    noVectors.flags[PdfImportOptions::kVectorGeometry] = false;
    // Storing comes after `defaults` was loaded, and the imports below start from that copy in
    // memory, so the stored change does not reach them.
    noVectors.store();
    EXPECT_EQ(SettingsSection("PdfImport").ReadInt("PDFIMPORTFILTER"), 1);
    // 46 is 32 + 8 + 4 + 2. Switching off vector geometry shows in the filter, while the mode
    // keeps its four default bits.
    EXPECT_EQ(SettingsSection("PdfImport").ReadInt("PDFIMPORTMODE"), 46);
    const auto importWith = [&](const PdfImportOptions& options, const PdfPlacement& placement = {}) {
        run("new");
        importPdfItems(readPdfPage(path, {}, 1, {}), options, placement, {path, 1}, database().getModelSpaceId());
        return countByType(entities());
    };
    // Works on a copy of the defaults, so each case differs from the baseline in a single flag.
    const auto with = [&](PdfImportOptions::Flag flag, bool isOn) {
        PdfImportOptions options = defaults;
        options.flags[flag] = isOn;
        return options;
    };

    // The baseline that the text-as-geometry case is compared with.
    const auto all = importWith(defaults);
    EXPECT_EQ(all.at("TEXT"), 41);
    EXPECT_GT(all.at("HATCH"), 0);
    EXPECT_FALSE(importWith(with(PdfImportOptions::kTrueTypeText, false)).contains("TEXT"));
    EXPECT_FALSE(importWith(with(PdfImportOptions::kVectorGeometry, false)).contains("LINE"));
    EXPECT_FALSE(importWith(with(PdfImportOptions::kSolidFills, false)).contains("HATCH"));
    EXPECT_GT(importWith(with(PdfImportOptions::kSolidsToHatches, false)).at("SOLID"), 0);
    const auto asGeometry = importWith(with(PdfImportOptions::kTextAsGeometry, true));
    EXPECT_FALSE(asGeometry.contains("TEXT"));
    // Letters drawn as geometry add hatches to those that the page's own fills already make.
    EXPECT_GT(asGeometry.at("HATCH"), all.at("HATCH"));
    // Comparing the whole map also proves that nothing else is left beside the one block
    // reference.
    EXPECT_EQ(importWith(with(PdfImportOptions::kAsBlock, true)), (std::map<QString, int>{{"INSERT", 1}}));

    PdfImportOptions byKind = defaults;
    byKind.layers = PdfImportOptions::kObjectLayers;
    importWith(byKind);
    EXPECT_EQ(entities<OdDbText>().at(0)->layer(), "PDF_Text");

    // Placed by its lower left corner, a quarter turn and twice as large: a page of 842 by 595 points.
    importWith(defaults, {{1000, 0, 0}, 2, std::numbers::pi / 2});
    OdGeExtents3d box;
    for (const auto& entity : entities())
        box.addExt(entity->getGeomExtents());
    // The quarter turn sends the page's x axis upwards and its y axis to the left, so the contents
    // lie left of x = 1000. At 72 points to the inch and scale 2 the page is 595 / 72 * 2 = 16.5
    // wide and 842 / 72 * 2 = 23.4 high.
    EXPECT_LT(box.max.x, 1000 + 1e-6);
    EXPECT_GT(box.min.x, 1000 - 595.0 / 72 * 2);
    EXPECT_LT(box.max.y, 842.0 / 72 * 2);
}

TEST_F(PdfImport, ReportsAFileThatCannotBeRead)
{
    const QStringList printed = run("new\nwrite $SCRATCH/broken.pdf not a PDF\ntype _IMPORTPDF\n"
                                    "file $SCRATCH/broken.pdf\npress OK");
    // filter() keeps the printed lines that contain the text, and two of them are expected.
    EXPECT_EQ(printed.filter("n'est pas un PDF lisible").size(), 2) << qPrintable(printed.join('\n'));
    EXPECT_TRUE(entities().empty());
}

namespace {

/// A page of 200 by 100 points: a line under a link, a line half outside a clip, and a line in the layer "Walls",
/// whose name is written in UTF-16.
/// Poppler finds the objects without a cross-reference table.
QByteArray handMadePage()
{
    // The clip covers x from 0 to 100, so it cuts the line from 80 to 150 at 100; q and Q keep it
    // from touching the third line. The name /walls leads through the page's Properties to the
    // layer object 6.
    const QByteArray content = "10 10 m 50 10 l S\n"
                               "q 0 0 100 100 re W n 80 50 m 150 50 l S Q\n"
                               "/OC /walls BDC 10 90 m 190 90 l S EMC\n";
    // The stream length is taken from the content, so the lines above can be edited without
    // counting bytes.
    return "%PDF-1.5\n"
           "1 0 obj <</Type/Catalog/Pages 2 0 R/OCProperties<</OCGs[6 0 R]/D<</Order[6 0 R]>>>>>> endobj\n"
           "2 0 obj <</Type/Pages/Kids[3 0 R]/Count 1>> endobj\n"
           "3 0 obj <</Type/Page/Parent 2 0 R/MediaBox[0 0 200 100]/Contents 4 0 R/Annots[5 0 R]"
           "/Resources<</Properties<</walls 6 0 R>>>>>> endobj\n"
           "4 0 obj <</Length " +
           QByteArray::number(content.size()) + ">> stream\n" + content +
           "endstream endobj\n"
           "5 0 obj <</Type/Annot/Subtype/Link/Rect[5 5 60 20]/Border[0 0 "
           "0]/A<</S/URI/URI(https://example.org/plan)>>>> endobj\n"
           "6 0 obj <</Type/OCG/Name<FEFF00570061006C006C0073>>> endobj\n"
           "trailer <</Root 1 0 R>>\n%%EOF\n";
}

} // namespace

TEST_F(PdfImport, KeepsLinksClipsAndLayersOfThePage)
{
    const QString path = scratchFile("page.pdf", handMadePage());
    // Clipping is decided while the page is read, so the option has to be passed to the reader as
    // well as to the import. The scale of 72 makes the coordinates in the drawing equal to those
    // in the content stream.
    const auto importWith = [&](const PdfImportOptions& options) {
        run("new");
        const PdfReadChoices choices{.clipping = options.has(PdfImportOptions::kClipping), .pdfLayers = true};
        importPdfItems(readPdfPage(path, {}, 1, choices), options, {{}, kPointsPerInchForTests}, {path, 1},
                       database().getModelSpaceId());
        return entities();
    };
    PdfImportOptions options = PdfImportOptions::load();

    auto made = importWith(options);
    ASSERT_EQ(made.size(), 3u);
    // The link's rectangle from (5, 5) to (60, 20) encloses the first line, from (10, 10) to (50,
    // 10), but not the second at y = 50.
    EXPECT_TRUE(made[0]->xData("PE_URL"));
    EXPECT_FALSE(made[1]->xData("PE_URL"));
    EXPECT_NEAR(made[1]->getGeomExtents().max.x, 150, 1e-6);
    EXPECT_EQ(made[2]->layer(), "Walls");

    options.flags[PdfImportOptions::kClipping] = true;
    options.hyperlinks = PdfImportOptions::kAsTransparentHatch;
    made = importWith(options);
    // The fourth entity is the hatch that now carries the link in place of the line.
    ASSERT_EQ(made.size(), 4u);
    EXPECT_NEAR(made[1]->getGeomExtents().max.x, 100, 1e-6);
    EXPECT_FALSE(made[0]->xData("PE_URL"));
    EXPECT_EQ(made[3]->isA()->dxfName(), "HATCH");
    EXPECT_TRUE(made[3]->xData("PE_URL"));
}

namespace {

/// A page of 200 by 100 points holding one line 180 points long, and the given viewports.
QByteArray measuredPage(const QByteArray& viewports)
{
    const QByteArray content = "10 50 m 190 50 l S\n";
    return "%PDF-1.5\n"
           "1 0 obj <</Type/Catalog/Pages 2 0 R>> endobj\n"
           "2 0 obj <</Type/Pages/Kids[3 0 R]/Count 1>> endobj\n"
           "3 0 obj <</Type/Page/Parent 2 0 R/MediaBox[0 0 200 100]/Contents 4 0 R/VP " +
           viewports +
           ">> endobj\n"
           "4 0 obj <</Length " +
           QByteArray::number(content.size()) + ">> stream\n" + content +
           "endstream endobj\n"
           "trailer <</Root 1 0 R>>\n%%EOF\n";
}

// The factor is inserted as it stands, so a case can also pass something that is no number, such
// as the string (ten).
QByteArray viewport(const QByteArray& subtype, const QByteArray& factor)
{
    return "<</Type/Viewport/BBox[0 0 200 100]/Measure<</Type/Measure/Subtype/" + subtype +
           "/R(1 mm = 100 mm)/X[<</Type/NumberFormat/U(mm)/C " + factor + "/D 100>>]>>>>";
}

} // namespace

TEST_F(PdfImport, APageDrawnToScaleComesInAtTheLengthsThatItMeasures)
{
    // About 100 mm of the drawing in a millimetre of paper: so many millimetres in a point.
    const double perPoint = 35.25;
    // The factor counts per inch, hence the 72: 35.25 * 72 = 2538. A viewport without a measure is
    // passed over for the next one. A geospatial measure, a negative, non-numeric or huge factor,
    // and an entry that is no array all fall back to 1.
    const struct {
        QByteArray viewports;
        double factor;
    } cases[] = {
        {"[" + viewport("RL", QByteArray::number(perPoint, 'g', 10)) + "]", perPoint * 72},
        {"[<</Type/Viewport/BBox[0 0 10 10]>> " + viewport("RL", "2") + "]", 2 * 72},
        {"[" + viewport("GEO", "2") + "]", 1},
        {"[" + viewport("RL", "-3") + "]", 1},
        {"[" + viewport("RL", "(ten)") + "]", 1},
        {"[" + viewport("RL", "1000000000000") + "]", 1},
        {"(none)", 1},
    };
    const QString path = scratch("measured.pdf");
    // The file is closed when the lambda returns, so the bytes are on disk before the page is
    // read. Each call replaces the previous page.
    const auto write = [&](const QByteArray& viewports) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(measuredPage(viewports));
    };
    for (const auto& [viewports, factor] : cases) {
        write(viewports);
        EXPECT_NEAR(readPdfPage(path, {}, 1, {}).measureFactor, factor, 1e-9) << viewports.toStdString();
    }

    // The loop left the last case in the file, so the first is written again for the command.
    write(cases[0].viewports);
    run("new\ntype _IMPORTPDF\nfile $SCRATCH/measured.pdf\npress OK\ntype 1000,2000");
    const auto made = entities();
    ASSERT_EQ(made.size(), 1u);
    const OdGeExtents3d extents = made[0]->getGeomExtents();
    // The line is 180 * 35.25 = 6345 long and starts at (1000 + 352.5, 2000 + 1762.5).
    EXPECT_NEAR(extents.max.x - extents.min.x, 180 * perPoint, 1e-6);
    EXPECT_NEAR(extents.min.x, 1000 + 10 * perPoint, 1e-6) << "the page's corner on the point given";
    EXPECT_NEAR(extents.min.y, 2000 + 50 * perPoint, 1e-6);
}
