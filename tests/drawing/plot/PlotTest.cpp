// The page transform, plot style tables, and PDF files read back by qpdf and poppler's tools.
#include "support/Pictures.h"
#include "support/TestFiles.h"

#include "drawing/database/NewDrawing.h"
#include "drawing/database/OdDbDatabase.h"
#include "drawing/database/layouts/LayoutManager.h"
#include "drawing/database/tables/OdDbBlockTableRecord.h"
#include "drawing/database/tables/OdDbLayerTableRecord.h"
#include "drawing/database/tables/OdDbTextStyleTableRecord.h"
#include "drawing/database/views/OdDbViewTableRecord.h"
#include "drawing/database/views/OdDbViewport.h"
#include "drawing/entities/blocks/OdDbBlockReference.h"
#include "drawing/entities/curves/OdDbCircle.h"
#include "drawing/entities/curves/OdDbLine.h"
#include "drawing/entities/hatch/OdDbHatch.h"
#include "drawing/entities/polylines/OdDbPolyline.h"
#include "drawing/entities/text/OdDbText.h"
#include "drawing/plot/LayoutPlot.h"
#include "drawing/plot/PageTransform.h"
#include "drawing/plot/PlotStyleTable.h"
#include "drawing/plot/pdf/PdfExporter.h"
#include "drawing/plot/pdf/PdfObjects.h"

#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace {

// A point is 1/72 inch and an inch is 25.4 mm, so 100 mm come to about 283.5 points.
constexpr double kPointsPerMillimetre = 72 / 25.4;

// Draws into model space and returns the new line's id, which some tests use to change its layer,
// colour or extended data afterwards.
OdDbObjectId addLine(OdDbDatabase& database, const OdGePoint3d& from, const OdGePoint3d& to)
{
    const auto line = OdDbLine::createObject();
    line->setStartPoint(from);
    line->setEndPoint(to);
    return database.getModelSpaceId().safeOpen<OdDbBlockTableRecord>()->appendOdDbEntity(line);
}

/// A paper without margins, upright as given, and what is plotted on it.
void setBareUprightPaper(OdDbPlotSettings::Data& page, const OdGeVector2d& paper, OdDbPlotSettings::PlotType plotted)
{
    // Scale and centring are left as they were. A caller that depends on them has to set them
    // itself.
    page.paperSize = paper;
    page.leftMargin = page.rightMargin = page.topMargin = page.bottomMargin = 0;
    page.rotation = OdDbPlotSettings::k0degrees;
    page.plotType = plotted;
}

/// The page set-up of the model layout: no margins, A3 across, at this scale.
void plotModelAt(OdDbDatabase& database, int standardScale)
{
    // The pointer has to live as long as the reference to the settings taken from it below.
    const auto layout = findLayoutNamed(database, kModelLayoutName).safeOpenForWrite<OdDbLayout>();
    OdDbPlotSettings::Data& page = layout->editPlotSettings();
    setBareUprightPaper(page, {420, 297}, OdDbPlotSettings::kExtents);
    page.usesStandardScale = true;
    page.standardScaleType = std::int16_t(standardScale);
    page.isCentered = true;
}

/// The length of the first stroked segment of the first page, in millimetres of paper.
double firstStrokeLength(const QByteArray& pdf)
{
    // Finds the matrix that maps the units of the content stream to points, and takes the
    // horizontal scale from it. The second pattern wants a single segment that is stroked at once,
    // so a longer path does not match. Both read the raw bytes, which works while the content
    // stream is neither compressed nor encrypted.
    const QRegularExpression matrix(R"(q ([-\d.]+) 0 0 ([-\d.]+) 0 ([-\d.]+) cm)");
    const QRegularExpression segment(R"(([-\d.]+) ([-\d.]+) m\n([-\d.]+) ([-\d.]+) l\nS)");
    const QString text = QString::fromLatin1(pdf);
    const auto scale = matrix.match(text);
    const auto stroke = segment.match(text);
    // No test expects a negative length, so a page without a matrix or a stroke fails the
    // comparison that follows.
    if (!scale.hasMatch() || !stroke.hasMatch())
        return -1;
    const double k = scale.captured(1).toDouble();
    const double dx = stroke.captured(3).toDouble() - stroke.captured(1).toDouble();
    const double dy = stroke.captured(4).toDouble() - stroke.captured(2).toDouble();
    // The length in stream units times the scale gives points, and the division turns these into
    // millimetres.
    return std::hypot(dx, dy) * k / kPointsPerMillimetre;
}

PdfExportParams plainPdf()
{
    // Assigns the flags instead of adding to them, so whatever the defaults switch on is off,
    // compression included. Tests can then search the file for drawing operators, and texts appear
    // as strokes instead of text operators.
    PdfExportParams params;
    params.flags = PdfExportParams::kTrueTypeAsGeometry | PdfExportParams::kShxAsGeometry;
    return params;
}

} // namespace

TEST(PageTransform, FitsAndCentresWithinTheMargins)
{
    // The margins leave 277 by 190. An area of 100 by 50 could grow 2.77 times in width and 3.8
    // times in height, and the smaller factor wins, giving 277 by 138.5 around the middle of the
    // sheet.
    const PageSetup a4{{297, 210}, 10, 10, 10, 10, 0};
    const PagePlacement placed = placePlot(a4, {.area = {{0, 0}, {100, 50}}, .isCentred = true});
    EXPECT_NEAR(placed.plotted.width(), 277, 1e-9);
    EXPECT_NEAR(placed.plotted.height(), 138.5, 1e-9);
    EXPECT_NEAR(placed.plotted.center().x(), 148.5, 1e-9);
    EXPECT_NEAR(placed.plotted.center().y(), 105, 1e-9);
}

TEST(PageTransform, TurnsThePaperAndItsMargins)
{
    // The rotation counts quarter turns. The origin of the printable rectangle is measured from
    // the lower left of the turned page, so at 0 it is the left margin 1 and the bottom margin 2.
    struct Case {
        int rotation;
        QSizeF page;
        QRectF printable;
    };
    // Margins left 1, bottom 2, right 3, top 4 on a sheet 210 wide and 297 high.
    for (const Case& c : {Case{0, {210, 297}, {1, 2, 206, 291}}, Case{1, {297, 210}, {4, 1, 291, 206}},
                          Case{2, {210, 297}, {3, 4, 206, 291}}, Case{3, {297, 210}, {2, 3, 291, 206}}}) {
        // At one quarter turn the top margin 4 comes to the left and the left margin 1 to the
        // bottom. What remains is 297 - 2 - 4 = 291 by 210 - 1 - 3 = 206.
        const PagePlacement placed = placePlot({{210, 297}, 1, 2, 3, 4, c.rotation}, {.area = {{0, 0}, {1, 1}}});
        EXPECT_EQ(placed.page, c.page) << c.rotation;
        EXPECT_EQ(placed.printable, c.printable) << c.rotation;
        // Turns of 180 and 270 degrees count as upside down, which the size of the page alone
        // cannot tell from 0 and 90.
        EXPECT_EQ(placed.isUpsideDown, c.rotation >= 2);
    }
}

TEST(PlotStyleTable, ReadsWhatItWrote)
{
    PlotStyleTable table = PlotStyleTable::monochrome(true);
    const PlotStyleTable read = PlotStyleTable::read(table.write(), true);
    // There is one style for each of the colours 1 to 255, so the style of a colour sits one place
    // below its index.
    ASSERT_EQ(read.styles().size(), 255u);
    EXPECT_EQ(read.styles()[0].name, "Color_1");
    ResolvedTraits traits;
    // The colour index chooses the style, and the style replaces the red of rgba with black. The
    // alpha of 128 must survive the change.
    traits.color = OdCmEntityColor::fromIndex(1);
    traits.rgba = qRgba(255, 0, 0, 128);
    read.apply(traits, {});
    EXPECT_EQ(traits.rgba, qRgba(0, 0, 0, 128));
    // Bytes that are no table raise an error instead of giving an empty one.
    EXPECT_THROW(PlotStyleTable::read("not a table", true), OdError);
}

TEST(PdfNumber, IsShortAndNeverAnExponent)
{
    // PDF syntax knows no exponents, so large values are written out in full. Values that round to
    // zero lose their sign, as -0.0004 does at three decimals, and values that are not finite
    // become 0. Trailing zeros go together with a bare decimal point, so 0.999 at two decimals is
    // 1, while the zeros of 100 stay.
    const struct {
        double value;
        int decimals;
        const char* text;
    } cases[] = {
        {0, 3, "0"},
        {-0.0004, 3, "0"},
        {1.5, 1, "1.5"},
        {1.25, 3, "1.25"},
        {-2.5, 1, "-2.5"},
        {-0.04, 1, "0"},
        {100, 2, "100"},
        {0.1234567, 6, "0.123457"},
        {1e-7, 6, "0"},
        {12345678.9, 1, "12345678.9"},
        {3e20, 2, "300000000000000000000"},
        {std::nan(""), 3, "0"},
        {INFINITY, 1, "0"},
        {0.999, 2, "1"},
        {7, 0, "7"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(pdfNumber(c.value, c.decimals), c.text) << c.value << " at " << c.decimals;

    // The content stream writes the same text, each number followed by a blank.
    QByteArray stream;
    // The number shares its rounding with pdfNumber, and the blank after it separates it from the
    // next operand.
    appendPdfNumber(stream, 1.25, 3);
    appendPdfNumber(stream, -0.0004, 3);
    EXPECT_EQ(stream, "1.25 0 ");
}

TEST(PdfExport, PlotsToScaleInTheUnitsOfTheDrawing)
{
    // Both drawings must give the same stroke of 100 mm: 10 m are 10,000 mm, and at 1:100 they
    // come to 100 mm. Without regard to the drawing's units the second would be a thousand times
    // too short.
    struct Case {
        int insunits;
        double length;
        int standardScale;
    };
    // 100 mm at 1:1; 10 m at 1:100 in a drawing in metres.
    for (const Case& c : {Case{4, 100, 16}, Case{6, 10, 27}}) {
        const OdDbDatabasePtr database = createDrawing();
        // Set before the export, since the size of a drawing unit in millimetres follows from this
        // header value.
        database->editHeader().insunits = std::int16_t(c.insunits);
        addLine(*database, {0, 0, 0}, {c.length, 0, 0});
        plotModelAt(*database, c.standardScale);
        QByteArray pdf;
        ASSERT_EQ(exportPdf(*database, plainPdf(), pdf), kPdfOk);
        EXPECT_NEAR(firstStrokeLength(pdf), 100, 0.01) << c.insunits;
    }
}

TEST(PdfExport, FitsTheExtentsOnThePaperAsked)
{
    const OdDbDatabasePtr database = createDrawing();
    addLine(*database, {0, 0, 0}, {50, 0, 0});
    // Gives the extents a height of 10 beside their width of 50. The width decides the scale: 297
    // / 50 = 5.94 is less than 210 / 10 = 21, so the lines run across the whole sheet.
    addLine(*database, {0, 10, 0}, {50, 10, 0});
    PdfExportParams params = plainPdf();
    params.flags |= PdfExportParams::kZoomToExtents;
    // The paper asked for here takes the place of the one in the layout's page set-up.
    params.paper = {297, 210};
    QByteArray pdf;
    ASSERT_EQ(exportPdf(*database, params, pdf), kPdfOk);
    EXPECT_NEAR(firstStrokeLength(pdf), 297, 0.05);
    // 297 mm and 210 mm in points, at 72 to the inch.
    EXPECT_TRUE(QString::fromLatin1(pdf).contains(QRegularExpression(R"(/MediaBox \[ ?0 0 841.89 595.276 ?\])")));
}

TEST(PdfExport, FailsWithoutPaperAndKeepsTheFileThatWasThere)
{
    const OdDbDatabasePtr database = createDrawing();
    addLine(*database, {0, 0, 0}, {10, 0, 0});
    // Removes the paper of the layout. The parameters name none either, so there is no size to
    // fall back on.
    findLayoutNamed(*database, kModelLayoutName).safeOpenForWrite<OdDbLayout>()->editPlotSettings().paperSize = {};
    const QString path = scratchFile("kept.pdf", "before");
    EXPECT_EQ(exportPdf(*database, plainPdf(), path), kPdfNoPaper);
    // The existing file must not be emptied or replaced before the export is known to succeed.
    EXPECT_EQ(fileContents(path), "before");
}

TEST(PdfExport, APageOfManyMegabytesHoldsTogetherDeflatedOrNot)
{
    const OdDbDatabasePtr database = createDrawing();
    constexpr int kLines = 120'000;
    // A fixed seed gives the same lines on each run, so the size of the file can be compared with
    // a fixed limit.
    std::mt19937 random(7);
    std::uniform_real_distribution<double> anywhere(0, 1000);
    for (int i = 0; i < kLines; ++i)
        addLine(*database, {anywhere(random), anywhere(random), 0}, {anywhere(random), anywhere(random), 0});
    PdfExportParams params = plainPdf();
    params.paper = {1189, 841};
    for (const int compression : {int(PdfExportParams::kCompressed), 0}) {
        // The flags are put together afresh for each round, so compression does not carry over
        // from the first to the second.
        params.flags = plainPdf().flags | PdfExportParams::kZoomToExtents | compression;
        const QString path = scratchPath("many.pdf");
        ASSERT_EQ(exportPdf(*database, params, path), kPdfOk);
        // 3 << 19 is one and a half mebibytes, so the compressed stream cannot fit into a single
        // piece and the joints between pieces are tested too.
        if (compression)
            EXPECT_GT(QFileInfo(path).size(), 3 << 19) << "the stream comes in pieces of a mebibyte";
        const ToolResult check = runTool("qpdf", {"--check", path});
        EXPECT_EQ(check.exitCode, 0) << check.output.toStdString();
        const QString plain = scratchPath("many-plain.pdf");
        // Rewrites the file with its streams unpacked, so the operators can be counted whether or
        // not the export compressed them.
        ASSERT_EQ(runTool("qpdf", {"--qdf", "--object-streams=disable", path, plain}).exitCode, 0);
        // Each line gives one line operator, so a piece lost or written twice would change the
        // count.
        EXPECT_EQ(fileContents(plain).count(" l\n"), kLines) << compression;

        QByteArray inMemory;
        ASSERT_EQ(exportPdf(*database, params, inMemory), kPdfOk);
        // Exporting to memory and to a file must give the same number of bytes.
        EXPECT_EQ(inMemory.size(), QFileInfo(path).size());
    }
}

TEST(PdfExport, IsReadByOthersWithItsTextsPasswordAndPermissions)
{
    const OdDbDatabasePtr database = createDrawing();
    const auto text = OdDbText::createObject();
    text->setTextString("Façade nord");
    text->setHeight(5);
    database->getModelSpaceId().safeOpen<OdDbBlockTableRecord>()->appendOdDbEntity(text);
    addLine(*database, {0, 0, 0}, {100, 20, 0});

    // Starts from the default parameters, not from plainPdf(), and adds to their flags.
    PdfExportParams params;
    params.flags |= PdfExportParams::kLinearised;
    // Puts the text in as invisible characters, which pdftotext can extract below.
    params.searchableText = 3;
    params.userPassword = "ouvre";
    params.ownerPassword = "maitre";
    // Grants printing and nothing else, so extraction must be refused further down.
    params.permissions = 32;
    const QString path = scratchPath("secured.pdf");
    ASSERT_EQ(exportPdf(*database, params, path), kPdfOk);

    const ToolResult check = runTool("qpdf", {"--check", "--password=ouvre", path});
    EXPECT_EQ(check.exitCode, 0) << check.output.toStdString();
    EXPECT_TRUE(check.output.contains("File is linearized"));
    // The same call without the password has to fail. Otherwise the successful one after it would
    // prove nothing about the lock.
    EXPECT_NE(runTool("pdftotext", {path, "-"}).exitCode, 0) << "a user password is needed";
    const ToolResult found = runTool("pdftotext", {"-upw", "ouvre", path, "-"});
    EXPECT_TRUE(found.output.contains("Façade nord")) << found.output.toStdString();
    const ToolResult allowed = runTool("qpdf", {"--show-encryption", "--password=ouvre", path});
    EXPECT_TRUE(allowed.output.contains("print high resolution: allowed"));
    EXPECT_TRUE(allowed.output.contains("extract for any purpose: not allowed"));
}

TEST(PdfExport, AUserPasswordAloneStillLocksTheFileAndItsPermissions)
{
    const OdDbDatabasePtr database = createDrawing();
    addLine(*database, {0, 0, 0}, {100, 20, 0});
    PdfExportParams params;
    // No owner password is set, which is the point of this test.
    params.userPassword = "ouvre";
    params.permissions = 32;
    const QString path = scratchPath("user-only.pdf");
    ASSERT_EQ(exportPdf(*database, params, path), kPdfOk);

    // An empty owner password would open it in every reader, without a question and with every right.
    const ToolResult unasked = runTool("qpdf", {"--show-encryption", path});
    // Without a password the tool must be turned away, even when it asks about nothing but the
    // encryption.
    EXPECT_TRUE(unasked.output.contains("Incorrect password supplied")) << unasked.output.toStdString();
    EXPECT_NE(runTool("qpdf", {"--check", path}).exitCode, 0);
    EXPECT_NE(runTool("pdfinfo", {path}).exitCode, 0);

    const ToolResult opened = runTool("qpdf", {"--show-encryption", "--password=ouvre", path});
    EXPECT_EQ(opened.exitCode, 0) << opened.output.toStdString();
    // The given password must count as the user's and not as the owner's, because an owner is not
    // bound by the permissions.
    EXPECT_TRUE(opened.output.contains("Supplied password is user password")) << opened.output.toStdString();
    EXPECT_TRUE(opened.output.contains("print high resolution: allowed"));
    EXPECT_TRUE(opened.output.contains("modify anything: not allowed"));
    EXPECT_TRUE(opened.output.contains("extract for any purpose: not allowed"));
    EXPECT_EQ(runTool("pdfinfo", {"-upw", "ouvre", path}).exitCode, 0);
}

TEST(PdfExport, EachPermissionBoxGrantsWhatItsLabelSays)
{
    const OdDbDatabasePtr database = createDrawing();
    addLine(*database, {0, 0, 0}, {100, 20, 0});
    // The values are bits that add up: 41 is 32 + 8 + 1, for printing, annotations with form
    // filling, and copying. Bits 4 and 8 both open annotations and forms, and 64 allows printing
    // in low resolution alone. Each row also names rights that must stay refused, so a bit that
    // grants too much fails as well.
    const struct {
        std::uint32_t permissions;
        std::vector<const char*> shown;
    } cases[] = {
        // The default: copying, annotations with form filling, and printing.
        {41,
         {"extract for any purpose: allowed", "modify annotations: allowed", "modify forms: allowed",
          "print high resolution: allowed", "modify document assembly: not allowed", "modify other: not allowed"}},
        // "Autorise l'ajout/la modification des annotations, le remplissage des champs de formulaire", and its English
        // sister.
        {8, {"modify annotations: allowed", "modify forms: allowed", "extract for any purpose: not allowed"}},
        {4, {"modify annotations: allowed", "modify forms: allowed", "print high resolution: not allowed"}},
        {2 | 16,
         {"modify document assembly: allowed", "modify other: allowed", "modify annotations: not allowed",
          "modify forms: not allowed"}},
        {64, {"print low resolution: allowed", "print high resolution: not allowed"}},
    };
    for (const auto& row : cases) {
        PdfExportParams params;
        // The file is opened below with the user password, the one whose holder the permissions
        // restrict.
        params.userPassword = "ouvre";
        params.ownerPassword = "maitre";
        params.permissions = row.permissions;
        const QString path = scratchPath("permissions.pdf");
        ASSERT_EQ(exportPdf(*database, params, path), kPdfOk);
        const ToolResult shown = runTool("qpdf", {"--show-encryption", "--password=ouvre", path});
        // Looks for each expected line in the output and shows all of it on a failure, together
        // with the permission value.
        for (const char* line : row.shown)
            EXPECT_TRUE(shown.output.contains(line)) << row.permissions << ": " << line << "\n"
                                                     << shown.output.toStdString();
    }
}

TEST(PdfExport, NoFileIsWrittenThatNoReaderOpensOrThatIsNotTheArchiveItClaims)
{
    const OdDbDatabasePtr database = createDrawing();
    addLine(*database, {0, 0, 0}, {100, 20, 0});
    // One byte per letter, so this string is exactly as long as the limit allows and one more
    // letter exceeds it.
    const QString longest(kLongestPdfPassword, 'a');
    // The limit counts encoded bytes: 64 accented letters make 128. PDF/A does not allow
    // encryption, so either password, even that of the owner alone, rules the archive out.
    // Refusals come back as distinct results, telling a long password from a locked archive.
    const struct {
        const char* what;
        QString user, owner;
        int pdfA;
        int result;
    } cases[] = {
        {"the longest password", longest, "maitre", 0, kPdfOk},
        {"a byte more", longest + "a", "maitre", 0, kPdfPasswordTooLong},
        {"accented letters take two bytes each", QString(64, QChar(0xE9)), {}, 0, kPdfPasswordTooLong},
        {"an owner password a byte too long", "ouvre", longest + "a", 0, kPdfPasswordTooLong},
        {"PDF/A-1b with a password", "ouvre", {}, 1, kPdfArchiveLocked},
        {"PDF/A-2b with an owner password alone", {}, "maitre", 2, kPdfArchiveLocked},
        {"PDF/A-1b without one", {}, {}, 1, kPdfOk},
    };
    for (const auto& row : cases) {
        PdfExportParams params;
        params.userPassword = row.user;
        params.ownerPassword = row.owner;
        params.pdfA = row.pdfA;
        // Writes the old content anew for each row, so a file left by an earlier successful export
        // cannot hide a change.
        const QString path = scratchFile("refused.pdf", "before");
        EXPECT_EQ(exportPdf(*database, params, path), row.result) << row.what;
        // After a refusal the old file must still be there, and there is no PDF to open.
        if (row.result != kPdfOk) {
            EXPECT_EQ(fileContents(path), "before") << row.what;
            continue;
        }
        // Opens the file with the user password, or with the owner's where there is no user
        // password.
        const QString password = row.user.isEmpty() ? row.owner : row.user;
        const ToolResult check = runTool("qpdf", {"--check", "--password=" + password, path});
        EXPECT_EQ(check.exitCode, 0) << row.what << "\n" << check.output.toStdString();
    }
}

TEST(PdfExport, EachOptionShowsInAFileThatHoldsTogether)
{
    const OdDbDatabasePtr database = createDrawing();
    addLine(*database, {0, 0, 0}, {100, 20, 0});
    const auto text = OdDbText::createObject();
    text->setTextString("Coupe AA");
    text->setHeight(5);
    database->getModelSpaceId().safeOpen<OdDbBlockTableRecord>()->appendOdDbEntity(text);

    // Each case changes plain parameters through set and names a piece of text, seen, that the
    // file must then contain.
    struct Case {
        const char* what;
        std::function<void(PdfExportParams&)> set;
        const char* seen;
    };
    // The texts are sought in the raw file, so most cases look for a dictionary key or an operator
    // that stays readable. For compression it is the name of the filter, since the content itself
    // is no longer legible. Rendering mode 3, "3 Tr", draws invisible text. At 72 dots an inch a
    // stream unit equals a point, so the scale in the page matrix becomes 1, with y turned over.
    const Case cases[] = {
        {"layers", [](PdfExportParams& p) { p.flags |= PdfExportParams::kLayers; }, "/OCProperties"},
        {"bookmarks", [](PdfExportParams& p) { p.bookmarks = true; }, "/Outlines"},
        {"measuring", [](PdfExportParams& p) { p.flags |= PdfExportParams::kMeasuring; }, "/Measure"},
        {"hexadecimal", [](PdfExportParams& p) { p.flags |= PdfExportParams::kAsciiHex; }, "/ASCIIHexDecode"},
        {"compressed", [](PdfExportParams& p) { p.flags |= PdfExportParams::kCompressed; }, "/FlateDecode"},
        {"linearised", [](PdfExportParams& p) { p.flags |= PdfExportParams::kLinearised; }, "/Linearized"},
        {"text as text",
         [](PdfExportParams& p) {
             // Both flags have to go, because plainPdf() sets them to turn texts into geometry.
             p.flags &= ~(PdfExportParams::kShxAsGeometry | PdfExportParams::kTrueTypeAsGeometry);
         },
         "(Coupe AA) Tj"},
        {"searchable", [](PdfExportParams& p) { p.searchableText = 3; }, "3 Tr"},
        {"metadata", [](PdfExportParams& p) { p.title = "Plan de masse"; }, "/Title (Plan de masse)"},
        {"PDF/A", [](PdfExportParams& p) { p.pdfA = 2; }, "pdfaid:part>2"},
        {"monochrome", [](PdfExportParams& p) { p.colours = PdfExportParams::Colours::Monochrome; }, "0 0 0 RG"},
        {"stamp", [](PdfExportParams& p) { p.watermarks.push_back({.text = "COPIE"}); }, "(COPIE) Tj"},
        {"resolution", [](PdfExportParams& p) { p.vectorDpi = 72; }, "q 1 0 0 -1 0"},
    };
    for (const Case& c : cases) {
        PdfExportParams params = plainPdf();
        c.set(params);
        // Each option gets a file of its own, named after it, so a failing one can be looked at
        // afterwards.
        const QString path = scratchPath(QString("option-%1.pdf").arg(c.what));
        ASSERT_EQ(exportPdf(*database, params, path), kPdfOk) << c.what;
        // The expected text alone could stand in a broken file, so the structure is checked as
        // well.
        const ToolResult check = runTool("qpdf", {"--check", path});
        EXPECT_EQ(check.exitCode, 0) << c.what << check.output.toStdString();
        EXPECT_TRUE(fileContents(path).contains(c.seen)) << c.what;
    }
}

TEST(PdfExport, LayersThatAreOffGoInHiddenOnlyWhenAsked)
{
    const OdDbDatabasePtr database = createDrawing();
    const OdDbObjectId layer = database->findOrAddSymbol(OdDb::kLayerTable, "Réseaux");
    // The layer is switched off, and one of the two lines is moved onto it below. The other stays
    // on a visible layer.
    layer.safeOpenForWrite<OdDbLayerTableRecord>()->edit().isOff = true;
    addLine(*database, {0, 0, 0}, {100, 0, 0});
    const OdDbObjectId hidden = addLine(*database, {0, 50, 0}, {100, 50, 0});
    hidden.safeOpenForWrite<OdDbEntity>()->setLayer(layer);

    PdfExportParams params = plainPdf();
    // Asking for layers is not enough to bring in one that is off. That takes the second flag
    // added below.
    params.flags |= PdfExportParams::kLayers;
    QByteArray without;
    ASSERT_EQ(exportPdf(*database, params, without), kPdfOk);
    params.flags |= PdfExportParams::kOffLayers;
    QByteArray with;
    ASSERT_EQ(exportPdf(*database, params, with), kPdfOk);

    // The layer's name has an accented letter and is sought in its hexadecimal form. Both sides
    // are put in lower case, so the case of the digits does not matter.
    const QByteArray name = "/Name <feff0052"
                            "00e9";
    EXPECT_FALSE(without.toLower().contains(name.toLower()));
    EXPECT_TRUE(with.toLower().contains(name.toLower()));
    // The layer that is off is listed among those hidden at first, so its line is in the file
    // without showing.
    EXPECT_TRUE(QString::fromLatin1(with).contains(QRegularExpression(R"(/OFF \[\d+ 0 R)")));
}

TEST(PdfExport, MergesSimplifiesAndLinksWhenAsked)
{
    const OdDbDatabasePtr database = createDrawing();
    // Three points in a row, then a line that goes on from the last one.
    const auto polyline = OdDbPolyline::createObject();
    for (const OdGePoint2d& vertex : {OdGePoint2d(0, 0), OdGePoint2d(50, 0), OdGePoint2d(100, 0)})
        polyline->appendVertex(vertex);
    database->getModelSpaceId().safeOpen<OdDbBlockTableRecord>()->appendOdDbEntity(polyline);
    // Starts where the polyline ends, at 100,0, which is what allows the two paths to be merged.
    const OdDbObjectId line = addLine(*database, {100, 0, 0}, {100, 50, 0});
    // An application name has to be registered in the drawing before extended data can refer to
    // it.
    database->findOrAddSymbol(OdDb::kRegAppTable, "PE_URL");
    line.safeOpenForWrite<OdDbEntity>()->setXData("PE_URL", {{1000, QString("https://example.org/plan")}});

    // Uses EXPECT and not ASSERT, because ASSERT returns without a value and this lambda has to
    // return the text.
    const auto export_ = [&](int flags) {
        PdfExportParams params = plainPdf();
        params.flags |= flags;
        QByteArray pdf;
        EXPECT_EQ(exportPdf(*database, params, pdf), kPdfOk);
        return QString::fromLatin1(pdf);
    };
    // Counts the starts of paths, and the pattern below counts the lines drawn from them.
    const QRegularExpression moves(R"(\d m\n)");
    const QRegularExpression lines(R"(\d l\n)");
    const QString plain = export_(0);
    // The polyline and the line each start a path. The polyline draws two pieces and the line one,
    // three together.
    EXPECT_EQ(plain.count(moves), 2);
    EXPECT_EQ(plain.count(lines), 3);
    // Merging leaves a single start. Simplifying drops the middle point at 50,0, which lies on a
    // straight run, and so one of the three lines.
    EXPECT_EQ(export_(PdfExportParams::kMergeLines).count(moves), 1);
    EXPECT_EQ(export_(PdfExportParams::kSimpleGeometry).count(lines), 2);
    // The link is stored with the line in the drawing but goes into the file only when asked for.
    EXPECT_FALSE(plain.contains("/URI"));
    EXPECT_TRUE(export_(PdfExportParams::kHyperlinks).contains("/URI (https://example.org/plan)"));
}

TEST(PdfExport, EmbedsTheTrueTypeFileOfTextsSetAsText)
{
    const OdDbDatabasePtr database = createDrawing();
    const OdDbObjectId style = database->findOrAddSymbol(OdDb::kTextStyleTable, "Titres");
    // The style names a TrueType file, so the text set in it has a font that can be embedded.
    style.safeOpenForWrite<OdDbTextStyleTableRecord>()->setFileName("LiberationSans-Regular.ttf");
    const auto text = OdDbText::createObject();
    text->setTextString("ABBA");
    text->setHeight(5);
    text->setTextStyle(style);
    database->getModelSpaceId().safeOpen<OdDbBlockTableRecord>()->appendOdDbEntity(text);

    PdfExportParams params = plainPdf();
    // Replaces the flags of plainPdf(), so TrueType texts are no longer turned into geometry while
    // SHX ones still are.
    params.flags = PdfExportParams::kShxAsGeometry | PdfExportParams::kEmbeddedFonts;
    const QString path = scratchPath("embedded.pdf");
    ASSERT_EQ(exportPdf(*database, params, path), kPdfOk);
    const ToolResult fonts = runTool("pdffonts", {path});
    EXPECT_TRUE(fonts.output.contains("TrueType")) << fonts.output.toStdString();
    // The column after the encoding tells whether the font is embedded.
    EXPECT_TRUE(fonts.output.contains(QRegularExpression(R"(WinAnsi\s+yes)"))) << fonts.output.toStdString();
    EXPECT_TRUE(runTool("pdftotext", {path, "-"}).output.contains("ABBA"));
    // Without optimising, the font covers the codes 32 to 255. Optimised, it covers 65 to 66, the
    // A and B that make up the text.
    EXPECT_TRUE(fileContents(path).contains("/FirstChar 32 /LastChar 255"));

    params.flags |= PdfExportParams::kOptimisedFonts;
    QByteArray optimised;
    ASSERT_EQ(exportPdf(*database, params, optimised), kPdfOk);
    EXPECT_TRUE(optimised.contains("/FirstChar 65 /LastChar 66"));
}

TEST(LayoutPlot, PrintsAFittedRectangleCentredWithinTheMarginsAsThePdfDoes)
{
    // The same sheet held upright and turned, or across as it is: the plot reads the same way.
    for (const auto& [paper, rotation] : {std::pair{OdGeVector2d(297, 210), OdDbPlotSettings::k0degrees},
                                          std::pair{OdGeVector2d(210, 297), OdDbPlotSettings::k90degrees},
                                          std::pair{OdGeVector2d(297, 210), OdDbPlotSettings::k180degrees},
                                          std::pair{OdGeVector2d(210, 297), OdDbPlotSettings::k270degrees}}) {
        // A new drawing for each turn keeps the page settings of one from reaching the next.
        const OdDbDatabasePtr database = createDrawing();
        const auto polyline = OdDbPolyline::createObject();
        for (const OdGePoint2d& vertex :
             {OdGePoint2d(0, 0), OdGePoint2d(100, 0), OdGePoint2d(100, 50), OdGePoint2d(0, 50)})
            polyline->appendVertex(vertex);
        polyline->setClosed(true);
        database->getModelSpaceId().safeOpen<OdDbBlockTableRecord>()->appendOdDbEntity(polyline);
        const OdDbObjectId layoutId = findLayoutNamed(*database, kModelLayoutName);
        {
            // The inner block ends the write access to the layout before LayoutPlot is made from
            // it.
            const auto layout = layoutId.safeOpenForWrite<OdDbLayout>();
            OdDbPlotSettings::Data& page = layout->editPlotSettings();
            page.paperSize = paper;
            // Equal margins on all sides leave 277 by 190 whichever way the sheet is turned, so
            // one set of figures serves all four cases.
            page.leftMargin = page.rightMargin = page.topMargin = page.bottomMargin = 10;
            page.rotation = rotation;
            page.plotType = OdDbPlotSettings::kExtents;
            page.usesStandardScale = true;
            page.standardScaleType = OdDbPlotSettings::kScaleToFit;
            page.isCentered = true;
        }
        LayoutPlot plot(*database, layoutId);
        const QRectF plotted = plot.placement().plotted;
        // The rectangle of 100 by 50 grows 2.77 times to fill the width, which leaves it 138.5
        // high.
        EXPECT_NEAR(plotted.width(), 277, 1e-6);
        EXPECT_NEAR(plotted.height(), 138.5, 1e-6);

        // Ten dots to the millimetre, as a printer or the print preview would be given it.
        const QImage picture = plot.renderImage({2970, 2100});
        // Measures what was really drawn, not what the placement promises: 2770 by 1385 dots
        // around 1485,1050. The 4 dots of tolerance take up the width of the lines and rounding.
        const QRect ink = inkBounds(picture);
        EXPECT_NEAR(ink.width(), 2770, 4) << rotation;
        EXPECT_NEAR(ink.height(), 1385, 4) << rotation;
        EXPECT_NEAR(ink.center().x(), 1485, 4) << rotation;
        EXPECT_NEAR(ink.center().y(), 1050, 4) << rotation;
    }
}

TEST(LayoutPlot, LineweightsOfASheetFittedToSmallerPaperFollowItsScaleLineweightsSetting)
{
    const OdDbDatabasePtr database = createDrawing();
    const OdDbObjectId layoutId = layoutsOf(*database)[1]->objectId();
    // The lines go on the sheet itself and not into model space, since the layout plots its own
    // extents.
    const auto sheet = layoutId.safeOpen<OdDbLayout>()->getBlockTableRecordId().safeOpen<OdDbBlockTableRecord>();
    // A sheet 400 mm by 200 mm, crossed by a line 2 mm wide.
    for (const auto& [from, to, weight] : {std::tuple{OdGePoint3d(0, 100, 0), OdGePoint3d(400, 100, 0), 200},
                                           std::tuple{OdGePoint3d(0, 0, 0), OdGePoint3d(0, 200, 0), 0}}) {
        const auto line = OdDbLine::createObject();
        line->setStartPoint(from);
        line->setEndPoint(to);
        // Weights are in hundredths of a millimetre, so 200 is 2 mm. The other line, with weight
        // 0, gives the extents their height of 200.
        line->setLineWeight(OdDb::LineWeight(weight));
        sheet->appendOdDbEntity(line);
    }
    // The field millimetres is the width expected on paper. At 1:1 the setting makes no
    // difference, which the third case checks.
    struct Case {
        bool fits;
        bool scalesLineweights;
        double millimetres;
    };
    // Fitted, on A4 across, the sheet is drawn at 297 / 400.
    for (const Case& plotted : {Case{true, false, 2}, Case{true, true, 2 * 297.0 / 400}, Case{false, true, 2}}) {
        {
            const auto layout = layoutId.safeOpenForWrite<OdDbLayout>();
            OdDbPlotSettings::Data& page = layout->editPlotSettings();
            setBareUprightPaper(page, {297, 210}, OdDbPlotSettings::kExtents);
            // When this is off, the ratio of numerator to denominator applies, 1 to 1.
            page.usesStandardScale = plotted.fits;
            page.standardScaleType = OdDbPlotSettings::kScaleToFit;
            page.scaleNumerator = page.scaleDenominator = 1;
            page.isCentered = true;
            page.scalesLineweights = plotted.scalesLineweights;
        }
        LayoutPlot plot(*database, layoutId);
        // Ten dots to the millimetre.
        const QImage picture = plot.renderImage({2970, 2100});
        // Either column crosses the horizontal line and stays clear of the vertical one, which
        // lies at the left edge of the drawing.
        const int x = plotted.fits ? 2500 : 2900;
        // The dark pixels of one column add up to the thickness of the line: 20 for 2 mm, and
        // about 15 for 2 x 297 / 400 = 1.485 mm.
        int dark = 0;
        for (int y = 0; y < picture.height(); ++y)
            dark += qGray(picture.pixel(x, y)) < 128;
        EXPECT_NEAR(dark, plotted.millimetres * 10, 1.5) << plotted.fits << plotted.scalesLineweights;
    }
}

TEST(PdfExport, SolidHatchesAsPicturesPolygonsOrPaths)
{
    const OdDbDatabasePtr database = createDrawing();
    const auto hatch = OdDbHatch::createObject();
    // The fill is set as a solid pattern, and its boundary is one closed square of 50.
    hatch->setPattern("SOLID");
    hatch->appendLoop(HatchLoop::kExternal, OdGePolyline2d{{{{0, 0}}, {{50, 0}}, {{50, 50}}, {{0, 50}}}, true});
    database->getModelSpaceId().safeOpen<OdDbBlockTableRecord>()->appendOdDbEntity(hatch);
    // Exports the same hatch in the given mode, so differences in the files come from the mode
    // alone.
    const auto export_ = [&](PdfHatchMode mode) {
        PdfExportParams params = plainPdf();
        params.solidHatches = mode;
        QByteArray pdf;
        EXPECT_EQ(exportPdf(*database, params, pdf), kPdfOk);
        return pdf;
    };
    EXPECT_TRUE(export_(PdfHatchMode::Bitmap).contains("/Subtype /Image"));
    // Filled as polygons, the square comes in at least two closed pieces, as two triangles would
    // give.
    EXPECT_GE(export_(PdfHatchMode::Polygons).count("h f\n"), 2);
    const QByteArray paths = export_(PdfHatchMode::Paths);
    // f* fills a path by the even-odd rule. As a path the hatch must not bring a picture along.
    EXPECT_TRUE(paths.contains("f*\n"));
    EXPECT_FALSE(paths.contains("/Subtype /Image"));
}

TEST(PdfExport, TheSelectionAloneAndThePlotStyleOfTheLayout)
{
    const OdDbDatabasePtr database = createDrawing();
    const OdDbObjectId kept = addLine(*database, {0, 0, 0}, {100, 0, 0});
    const OdDbObjectId left = addLine(*database, {0, 50, 0}, {100, 50, 0});
    // Colour index 1 is red, which the stroke colour "1 0 0 RG" shows while no plot style applies.
    for (const OdDbObjectId id : {kept, left})
        id.safeOpenForWrite<OdDbEntity>()->setColorIndex(1);
    PdfExportParams params = plainPdf();
    QByteArray pdf;
    ASSERT_EQ(exportPdf(*database, params, pdf), kPdfOk);
    EXPECT_EQ(QString::fromLatin1(pdf).count(QRegularExpression(R"(\d m\n)")), 2);
    EXPECT_TRUE(pdf.contains("1 0 0 RG"));

    // The second export holds just the selected line, so one path start remains of two.
    params.selection = {kept};
    ASSERT_EQ(exportPdf(*database, params, pdf), kPdfOk);
    EXPECT_EQ(QString::fromLatin1(pdf).count(QRegularExpression(R"(\d m\n)")), 1);

    const auto layout = findLayoutNamed(*database, kModelLayoutName).safeOpenForWrite<OdDbLayout>();
    layout->editPlotSettings().styleSheet = "monochrome.ctb";
    // The name of the table has no effect until plot styles are switched on for the layout.
    layout->editPlotSettings().plotsPlotStyles = true;
    // Passes fresh parameters, so the selection is gone and both red lines go through the style
    // table. No red stroke may remain.
    ASSERT_EQ(exportPdf(*database, plainPdf(), pdf), kPdfOk);
    EXPECT_FALSE(pdf.contains("1 0 0 RG"));
    EXPECT_TRUE(pdf.contains("0 0 0 RG"));
}

TEST(LayoutPlot, PlotsANamedViewAsItWasSaved)
{
    const OdDbDatabasePtr database = createDrawing();
    addLine(*database, {10, 25, 0}, {40, 25, 0});
    // Lies wholly outside the view, which shows x from 0 to 50.
    addLine(*database, {150, 25, 0}, {190, 25, 0});
    const OdDbObjectId viewId = database->findOrAddSymbol(OdDb::kViewTable, "Détail");
    {
        const auto view = viewId.safeOpenForWrite<OdDbViewTableRecord>();
        OdDbCamera& camera = view->editView().camera;
        // A square of 50 units centred on 25,25 and seen straight down from 10 above.
        camera.height = camera.width = 50;
        camera.lookAt({25, 25, 10}, {25, 25, 0}, OdGeVector3d::kYAxis);
    }
    const OdDbObjectId layoutId = findLayoutNamed(*database, kModelLayoutName);
    {
        const auto layout = layoutId.safeOpenForWrite<OdDbLayout>();
        OdDbPlotSettings::Data& page = layout->editPlotSettings();
        setBareUprightPaper(page, {100, 100}, OdDbPlotSettings::kView);
        // Finds the view by the name under which it was added to the view table.
        page.viewName = "Détail";
        page.usesStandardScale = true;
        page.standardScaleType = OdDbPlotSettings::kScaleToFit;
    }
    LayoutPlot plot(*database, layoutId);
    // 50 units of view on 100 mm of paper make 2 mm a unit, so the line from 10 to 40 comes to 60
    // mm.
    EXPECT_NEAR(plot.placement().millimetresPerUnit, 2, 1e-9);
    QByteArray pdf;
    ASSERT_EQ(exportPdf(*database, plainPdf(), pdf), kPdfOk);
    // The line inside the view spans 60 of the page's 100 mm; the one outside is not drawn.
    EXPECT_NEAR(firstStrokeLength(pdf), 60, 0.05);
    EXPECT_EQ(QString::fromLatin1(pdf).count(QRegularExpression(R"(\d m\n)")), 1);
}

TEST(PdfExport, StampsInATrueTypeFaceCarryItsFile)
{
    const OdDbDatabasePtr database = createDrawing();
    addLine(*database, {0, 0, 0}, {100, 20, 0});
    PdfExportParams params = plainPdf();
    // With font at -1 the named TrueType face is used for the stamp.
    params.watermarks.push_back({.text = "BROUILLON", .font = -1, .trueTypeFace = "Liberation Serif"});
    const QString path = scratchPath("stamp-truetype.pdf");
    ASSERT_EQ(exportPdf(*database, params, path), kPdfOk);
    const ToolResult fonts = runTool("pdffonts", {path});
    // The face must be listed as TrueType and embedded, not merely referred to by name.
    EXPECT_TRUE(fonts.output.contains(QRegularExpression(R"(LiberationSerif\s+TrueType\s+WinAnsi\s+yes)")))
        << fonts.output.toStdString();
    // A standard face left in the font list would mean that the stamp still depends on one.
    EXPECT_FALSE(fonts.output.contains("Helvetica")) << fonts.output.toStdString();
    EXPECT_TRUE(runTool("pdftotext", {path, "-"}).output.contains("BROUILLON"));
}

TEST(PdfExport, MeasuresEachViewportAtItsScaleAndLeavesHiddenFramesOut)
{
    const OdDbDatabasePtr database = createDrawing();
    addLine(*database, {0, 0, 0}, {10000, 5000, 0});
    const OdDbObjectId frames = database->findOrAddSymbol(OdDb::kLayerTable, "Cadres");
    // Switching the layer off hides the frame of the viewport placed on it further down. What the
    // viewport shows is on another layer.
    frames.safeOpenForWrite<OdDbLayerTableRecord>()->edit().isOff = true;
    const OdDbObjectId layoutId = layoutsOf(*database)[1]->objectId();
    setCurrentLayout(layoutId);
    {
        const auto layout = layoutId.safeOpenForWrite<OdDbLayout>();
        OdDbPlotSettings::Data& page = layout->editPlotSettings();
        page.paperSize = {420, 297};
        page.leftMargin = page.rightMargin = page.topMargin = page.bottomMargin = 0;
        page.plotType = OdDbPlotSettings::kLayout;
        const auto viewport = layout->viewportIds().at(1).safeOpenForWrite<OdDbViewport>();
        // Centred on 150,100 and 200 by 120 in size, the viewport covers 50 to 250 by 40 to 160 mm
        // of the sheet. The corners checked at the end follow from this.
        viewport->edit().centerPoint = {150, 100, 0};
        viewport->edit().width = 200;
        viewport->edit().height = 120;
        // Aims at the middle of the line. At a scale of 0.01 the viewport shows 20,000 by 12,000
        // units, so the line of 10,000 by 5,000 fits in whole.
        viewport->editView().camera.center = {5000, 2500};
        viewport->setCustomScale(0.01);
        viewport->setLayer(frames);
    }

    const auto export_ = [&](bool geometric, bool ignoresFrames) {
        PdfExportParams params = plainPdf();
        // Layers that are off are asked for too, so the frame would go in hidden unless
        // ignoresFrames keeps it out.
        params.flags |= PdfExportParams::kMeasuring | PdfExportParams::kLayers | PdfExportParams::kOffLayers;
        params.pages = {{nullptr, layoutsOf(*database)[1]->getLayoutName()}};
        params.addsGeometricMeasures = geometric;
        params.ignoresInvisibleViewportBorders = ignoresFrames;
        // Both switches are part of the file name, so the two exports do not overwrite each other.
        const QString path = scratchPath(QString("viewports-%1-%2.pdf").arg(geometric).arg(ignoresFrames));
        EXPECT_EQ(exportPdf(*database, params, path), kPdfOk);
        EXPECT_EQ(runTool("qpdf", {"--check", path}).exitCode, 0);
        return QString::fromLatin1(fileContents(path));
    };
    const QString plain = export_(false, false);
    EXPECT_EQ(plain.count("/Type /Viewport"), 1);
    EXPECT_TRUE(plain.contains("/Name (Cadres)")) << "the frame goes in on its layer, hidden at first";

    const QString measured = export_(true, true);
    // With geometric measures there is one measuring area more than in the plain export. Its scale
    // of 0.01 reads as 1 mm for 100 mm.
    EXPECT_EQ(measured.count("/Type /Viewport"), 2);
    EXPECT_TRUE(measured.contains("(1 mm = 100 mm)"));
    // Over the frame of the viewport, in points from the lower left corner of the sheet.
    const QRegularExpression box(
        R"(/Type /Viewport /Name <[0-9a-f]*00200032> /BBox \[([-\d.]+) ([-\d.]+) ([-\d.]+) ([-\d.]+)\])");
    const auto found = box.match(measured);
    // Stops here if the box is missing, as the captures read below would then be empty.
    ASSERT_TRUE(found.hasMatch()) << measured.toStdString();
    EXPECT_NEAR(found.captured(1).toDouble(), 50 * kPointsPerMillimetre, 1);
    EXPECT_NEAR(found.captured(2).toDouble(), 40 * kPointsPerMillimetre, 1);
    EXPECT_NEAR(found.captured(3).toDouble(), 250 * kPointsPerMillimetre, 1);
    EXPECT_NEAR(found.captured(4).toDouble(), 160 * kPointsPerMillimetre, 1);
    EXPECT_FALSE(measured.contains("/Name (Cadres)")) << "the hidden frame stays out";
    EXPECT_TRUE(measured.contains(QRegularExpression(R"(\d l\n)"))) << "what the viewport shows stays in";
}

TEST(PdfExport, FindsEveryCharacterOfTheSearchableTextsWithCtrlF)
{
    const OdDbDatabasePtr database = createDrawing();
    const auto text = OdDbText::createObject();
    // The Greek letter has no place in the WinAnsi encoding, while the dash and the accented c do.
    text->setTextString("Ωmega – Façade");
    text->setHeight(5);
    database->getModelSpaceId().safeOpen<OdDbBlockTableRecord>()->appendOdDbEntity(text);

    for (const bool anyCharacter : {false, true}) {
        // Both rounds ask for invisible text over the geometry. They differ only in
        // searchesWithCtrlF.
        PdfExportParams params = plainPdf();
        params.searchableText = 3;
        params.searchesWithCtrlF = anyCharacter;
        const QString path = scratchPath(QString("ctrl-f-%1.pdf").arg(anyCharacter));
        ASSERT_EQ(exportPdf(*database, params, path), kPdfOk);
        EXPECT_EQ(runTool("qpdf", {"--check", path}).exitCode, 0);
        const QString found = runTool("pdftotext", {path, "-"}).output;
        // The whole text is found just when any character may be searched. In both cases the plain
        // letters after the first one are found.
        EXPECT_EQ(found.contains("Ωmega – Façade"), anyCharacter) << found.toStdString();
        EXPECT_TRUE(found.contains("mega")) << found.toStdString();
    }
}

TEST(PdfExport, ShadedViewsGoInAsPicturesOrVectorsAsAsked)
{
    const OdDbDatabasePtr database = createDrawing();
    addLine(*database, {0, 0, 0}, {100, 20, 0});
    const auto text = OdDbText::createObject();
    text->setTextString("Coupe BB");
    text->setHeight(5);
    database->getModelSpaceId().safeOpen<OdDbBlockTableRecord>()->appendOdDbEntity(text);

    // The field pictures counts the images of the view itself. The mask of a transparent one is
    // counted apart.
    struct Case {
        const char* what;
        std::function<void(PdfExportParams&)> set;
        int pictures;
        bool isTransparent;
        bool isSearchable;
    };
    // The same view is one picture by default, 20 as tiles, 4 as stripes and none as vectors. The
    // text can be found only where that is asked for, because a picture holds no characters and
    // plainPdf() turns texts into geometry.
    const Case cases[] = {
        {"one picture", [](PdfExportParams&) {}, 1, false, false},
        {"tiles", [](PdfExportParams& p) { p.shadedViewports = 1; }, 20, false, false},
        {"stripes", [](PdfExportParams& p) { p.shadedViewports = 2; }, 4, false, false},
        {"transparent", [](PdfExportParams& p) { p.hidesShadedViewportBackground = true; }, 1, true, false},
        {"searchable", [](PdfExportParams& p) { p.searchableShadedText = true; }, 1, false, true},
        {"vectors", [](PdfExportParams& p) { p.forcesShadedViewportsAsVectors = true; }, 0, false, false},
    };
    for (const Case& c : cases) {
        PdfExportParams params = plainPdf();
        // A4 across at 400 dots an inch: 4677 by 3307 pixels.
        params.flags |= PdfExportParams::kHiddenLines | PdfExportParams::kZoomToExtents;
        params.paper = {297, 210};
        // Applied last, so a case changes the common settings and is not overwritten by them.
        c.set(params);
        const QString path = scratchPath(QString("shaded-%1.pdf").arg(c.what));
        ASSERT_EQ(exportPdf(*database, params, path), kPdfOk) << c.what;
        EXPECT_EQ(runTool("qpdf", {"--check", path}).exitCode, 0) << c.what;
        const QByteArray pdf = fileContents(path);
        // The soft mask that carries the transparency is an image of its own, so the transparent
        // case has two.
        EXPECT_EQ(pdf.count("/Subtype /Image"), c.pictures + (c.isTransparent ? 1 : 0)) << c.what;
        EXPECT_EQ(pdf.contains("/SMask"), c.isTransparent) << c.what;
        EXPECT_EQ(runTool("pdftotext", {path, "-"}).output.contains("Coupe BB"), c.isSearchable) << c.what;
        // Stroked lines may appear in the vector case alone. Anywhere else they would mean that
        // the view went in twice.
        EXPECT_EQ(QString::fromLatin1(pdf).contains(QRegularExpression(R"(\d l\nS)")), c.pictures == 0) << c.what;
        // Whichever way, the line and the text are on the page.
        const QString picture = scratchPath(QString("shaded-%1").arg(c.what));
        // At 30 dots an inch A4 across is about 351 by 248 pixels. The tool adds .png to the name
        // it is given.
        ASSERT_EQ(runTool("pdftoppm", {"-r", "30", "-gray", "-singlefile", "-png", path, picture}).exitCode, 0);
        const QImage page(picture + ".png");
        int inked = 0;
        for (int y = 0; y < page.height(); ++y) {
            for (int x = 0; x < page.width(); ++x)
                inked += qGray(page.pixel(x, y)) < 160;
        }
        // Guards against pictures that are present but blank, which the counts above would let
        // through.
        EXPECT_GT(inked, 40) << c.what;
    }
}

TEST(PdfExport, CopiesOfABlockShareOneFormAndReferencesAreFormsWhenAsked)
{
    const OdDbDatabasePtr database = createDrawing();
    const OdDbObjectId block = database->findOrAddSymbol(OdDb::kBlockTable, "Porte");
    // The two lines meet at a right angle, so a reference that is turned or misplaced shows up in
    // the comparison of pages.
    const auto addToBlock = [&](const OdGePoint3d& from, const OdGePoint3d& to) {
        const auto line = OdDbLine::createObject();
        line->setStartPoint(from);
        line->setEndPoint(to);
        block.safeOpen<OdDbBlockTableRecord>()->appendOdDbEntity(line);
    };
    addToBlock({0, 0, 0}, {9, 0, 0});
    addToBlock({9, 0, 0}, {9, 9, 0});
    // Two copies side by side, and one turned: that one draws other lines.
    for (const auto& [x, turn] : {std::pair{0.0, 0.0}, std::pair{40.0, 0.0}, std::pair{80.0, 1.0}}) {
        // The two unturned copies differ by their position alone and can share a form. The turned
        // one needs a form of its own.
        const auto reference = OdDbBlockReference::createObject();
        reference->setBlockTableRecord(block);
        reference->setPosition({x, 0, 0});
        reference->setRotation(turn);
        database->getModelSpaceId().safeOpen<OdDbBlockTableRecord>()->appendOdDbEntity(reference);
    }
    addLine(*database, {0, 30, 0}, {100, 30, 0});
    // A drawing of the neighbour's, referenced once.
    const OdDbObjectId neighbour = database->findOrAddSymbol(OdDb::kBlockTable, "Voisin");
    // Marks the block as an external reference, so xrefsAsPdfBlocks decides about it and not
    // blocksAsPdfBlocks.
    neighbour.safeOpenForWrite<OdDbBlockTableRecord>()->edit().isXref = true;
    const auto boundary = OdDbLine::createObject();
    // The start point is not set. Placed at 0,60, the reference stays clear of the copies and of
    // the line at y = 30.
    boundary->setEndPoint({100, 0, 0});
    neighbour.safeOpen<OdDbBlockTableRecord>()->appendOdDbEntity(boundary);
    const auto reference = OdDbBlockReference::createObject();
    reference->setBlockTableRecord(neighbour);
    reference->setPosition({0, 60, 0});
    database->getModelSpaceId().safeOpen<OdDbBlockTableRecord>()->appendOdDbEntity(reference);

    // The field forms counts the definitions in the file and references the places where one is
    // drawn. Three copies from two forms give 2 and 3, and the external reference adds one to
    // each.
    struct Case {
        bool blocks, xrefs;
        int forms, references;
    };
    std::vector<QImage> pages;
    for (const Case& c : {Case{false, false, 0, 0}, Case{true, false, 2, 3}, Case{true, true, 3, 4}}) {
        PdfExportParams params = plainPdf();
        params.flags |= PdfExportParams::kZoomToExtents;
        params.blocksAsPdfBlocks = c.blocks;
        params.xrefsAsPdfBlocks = c.xrefs;
        const QString path = scratchPath(QString("blocks-%1-%2.pdf").arg(c.blocks).arg(c.xrefs));
        ASSERT_EQ(exportPdf(*database, params, path), kPdfOk);
        EXPECT_EQ(runTool("qpdf", {"--check", path}).exitCode, 0);
        const QByteArray pdf = fileContents(path);
        EXPECT_EQ(pdf.count("/Subtype /Form"), c.forms);
        // Each use places its form by a matrix of its own just before the call, so the pattern
        // takes the two together.
        EXPECT_EQ(QString::fromLatin1(pdf).count(QRegularExpression(R"(cm /Fm\d+ Do)")), c.references);
        ASSERT_EQ(runTool("pdftoppm", {"-r", "50", "-gray", "-singlefile", "-png", path, path}).exitCode, 0);
        pages.emplace_back(path + ".png");
    }
    // Compares the first export, which has no forms, with the last, where blocks and external
    // references are forms.
    const QImage& drawn = pages.front();
    const QImage& formed = pages.back();
    // The loops read both pictures at the same coordinates, so they have to be of one size.
    ASSERT_EQ(formed.size(), drawn.size());
    int inked = 0;
    int differing = 0;
    for (int y = 0; y < drawn.height(); ++y) {
        for (int x = 0; x < drawn.width(); ++x) {
            inked += qGray(drawn.pixel(x, y)) < 160;
            // Small differences in grey, as smoothing gives along the edges of lines, are let
            // pass. A pixel counts when it differs by more than 60 of 255.
            differing += std::abs(qGray(formed.pixel(x, y)) - qGray(drawn.pixel(x, y))) > 60;
        }
    }
    // Two blank pages would not differ at all, so enough ink is required first. The limit after it
    // is a fiftieth of that ink.
    EXPECT_GT(inked, 100);
    EXPECT_LE(differing, inked / 50) << "the forms draw what the copies drew, where they drew it";
}

TEST(PdfExport, RoundPadsTakeAboutWhatCirclesOfTheirSizeTake)
{
    // 2,000 pads of a board, solid and 1.6 across, on a grid of 2.54 mm; then as many circles as large.
    const auto pdfOf = [](const std::function<OdDbEntityPtr()>& make) {
        const OdDbDatabasePtr database = createDrawing();
        const auto space = database->getModelSpaceId().safeOpen<OdDbBlockTableRecord>();
        for (int i = 0; i < 2000; ++i) {
            const OdDbEntityPtr entity = make();
            // 50 to a row: number 123 goes to column 23 of row 2, at 58.42, 5.08. The division has
            // to be one of integers, or the rows would slant.
            entity->transformBy(OdGeMatrix3d::translation({i % 50 * 2.54, i / 50 * 2.54, 0}));
            space->appendOdDbEntity(entity);
        }
        PdfExportParams params = plainPdf();
        params.flags |= PdfExportParams::kZoomToExtents;
        params.paper = {297, 210};
        QByteArray pdf;
        EXPECT_EQ(exportPdf(*database, params, pdf), kPdfOk);
        return pdf;
    };
    const QByteArray pads = pdfOf([] {
        const auto pad = OdDbPolyline::createObject();
        // Two half circles of radius 0.4 drawn 0.8 wide reach from the centre out to 0.8, which
        // makes a full disc without a hole.
        pad->setCenterLine({{{{-0.4, 0}, 1}, {{0.4, 0}, 1}}, true});
        pad->setConstantWidth(0.8);
        return pad;
    });
    const QByteArray circles = pdfOf([] {
        const auto circle = OdDbCircle::createObject();
        // The same outer radius as the pad, so the sizes of the two files can be compared. The
        // pads may take up to a quarter more.
        circle->setRadius(0.8);
        return circle;
    });
    // The pad's outer edge is cut as the circle is, and its inner edge is its centre.
    EXPECT_LT(pads.size(), circles.size() * 5 / 4);
}
