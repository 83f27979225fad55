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

/// The four quarters of a circle of radius 100 about (200, 300), as PDF writers draw it.
PdfSubpath circle()
{
    constexpr double k = 0.5522847498 * 100;
    const OdGePoint2d c{200, 300};
    PdfSubpath path;
    const auto add = [&](OdGeVector2d offset, bool isControl) {
        path.points.push_back(c + offset);
        path.isControl.push_back(isControl);
    };
    add({100, 0}, false);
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
    ASSERT_EQ(round.vertices.size(), 4u);
    EXPECT_TRUE(round.closed);
    for (const OdGePolyline2d::Vertex& vertex : round.vertices)
        EXPECT_NEAR(vertex.bulge, std::tan(std::numbers::pi / 8), 1e-3);
    EXPECT_NEAR(round.segmentAt(1).radius(), 100, 0.05);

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
        const bool isOn = flag <= kGradientFills || flag == kLineweight || flag == kJoinSegments ||
                          flag == kSolidsToHatches || flag == kGeometryOptimization;
        EXPECT_EQ(defaults.has(PdfImportOptions::Flag(flag)), isOn) << flag;
    }
    PdfImportOptions noVectors = defaults;
    noVectors.flags[PdfImportOptions::kVectorGeometry] = false;
    noVectors.store();
    EXPECT_EQ(SettingsSection("PdfImport").ReadInt("PDFIMPORTFILTER"), 1);
    EXPECT_EQ(SettingsSection("PdfImport").ReadInt("PDFIMPORTMODE"), 46);
    const auto importWith = [&](const PdfImportOptions& options, const PdfPlacement& placement = {}) {
        run("new");
        importPdfItems(readPdfPage(path, {}, 1, {}), options, placement, {path, 1}, database().getModelSpaceId());
        return countByType(entities());
    };
    const auto with = [&](PdfImportOptions::Flag flag, bool isOn) {
        PdfImportOptions options = defaults;
        options.flags[flag] = isOn;
        return options;
    };

    const auto all = importWith(defaults);
    EXPECT_EQ(all.at("TEXT"), 41);
    EXPECT_GT(all.at("HATCH"), 0);
    EXPECT_FALSE(importWith(with(PdfImportOptions::kTrueTypeText, false)).contains("TEXT"));
    EXPECT_FALSE(importWith(with(PdfImportOptions::kVectorGeometry, false)).contains("LINE"));
    EXPECT_FALSE(importWith(with(PdfImportOptions::kSolidFills, false)).contains("HATCH"));
    EXPECT_GT(importWith(with(PdfImportOptions::kSolidsToHatches, false)).at("SOLID"), 0);
    const auto asGeometry = importWith(with(PdfImportOptions::kTextAsGeometry, true));
    EXPECT_FALSE(asGeometry.contains("TEXT"));
    EXPECT_GT(asGeometry.at("HATCH"), all.at("HATCH"));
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
    EXPECT_LT(box.max.x, 1000 + 1e-6);
    EXPECT_GT(box.min.x, 1000 - 595.0 / 72 * 2);
    EXPECT_LT(box.max.y, 842.0 / 72 * 2);
}

TEST_F(PdfImport, ReportsAFileThatCannotBeRead)
{
    const QStringList printed = run("new\nwrite $SCRATCH/broken.pdf not a PDF\ntype _IMPORTPDF\n"
                                    "file $SCRATCH/broken.pdf\npress OK");
    EXPECT_EQ(printed.filter("n'est pas un PDF lisible").size(), 2) << qPrintable(printed.join('\n'));
    EXPECT_TRUE(entities().empty());
}
