// What must hold on both devices. To renew the golden pictures, run with TESSAR_RENEW_GOLDEN=1 and look at them.
#include "Studio.h"
#include "support/TestFiles.h"

#include "drawing/database/OdDbHeaderVariables.h"
#include "drawing/database/tables/OdDbLinetypeTableRecord.h"
#include "drawing/database/tables/OdDbTextStyleTableRecord.h"
#include "drawing/database/views/OdDbVisualStyle.h"
#include "drawing/entities/meshes/OdDbSubDMesh.h"
#include "drawing/entities/text/OdDbText.h"

#include <QPainter>

namespace {

// Sends a sphere as one shell of 13 rings with 24 vertices each, joined by 288 four-sided faces.
// At both poles the radius is 0, so the 24 vertices of that ring coincide and the faces there
// shrink to triangles.
void drawBall(OdGiWorldDraw& sink, const OdGePoint3d& centre, double radius)
{
    constexpr int kRings = 12;
    constexpr int kSectors = 24;
    OdGePoint3dArray vertices;
    std::vector<OdGeVector3d> normals;
    std::vector<int32_t> faces;
    std::vector<uint8_t> visibility;
    for (int ring = 0; ring <= kRings; ++ring) {
        for (int sector = 0; sector < kSectors; ++sector) {
            const OdGeVector2d round =
                OdGeVector2d::fromAngle(kTwoPi * sector / kSectors) * std::sin(kPi * ring / kRings);
            // A unit vector from the centre, so it serves both as the normal and, scaled by the
            // radius, as the position.
            normals.push_back({round.x, round.y, std::cos(kPi * ring / kRings)});
            vertices.push_back(centre + normals.back() * radius);
            const int here = ring * kSectors + sector;
            // The remainder closes the ring: after sector 23 comes sector 0 of the same ring.
            const int next = ring * kSectors + (sector + 1) % kSectors;
            // The last ring has no ring beneath it, so it adds vertices but no faces.
            if (ring < kRings) {
                faces.insert(faces.end(), {4, here, here + kSectors, next + kSectors, next});
                // One flag per edge, in the order of the face's corners. The fourth edge runs from
                // next back to here along the ring, so only the equator at ring 6 is marked
                // visible.
                visibility.insert(visibility.end(), {0, 0, 0, ring == kRings / 2});
            }
        }
    }
    sink.shell({.vertices = vertices, .faces = faces, .edgeVisibility = visibility, .vertexNormals = normals});
}

void drawBox(OdGiWorldDraw& sink, const OdGeExtents3d& box)
{
    // Corners 0 to 3 are the bottom and 4 to 7 the top in the same order, so corner i + 4 lies
    // directly above corner i. The face list relies on this.
    OdGePoint3dArray corners = rectangle(box.min.x, box.min.y, box.max.x, box.max.y, box.min.z);
    std::ranges::copy(rectangle(box.min.x, box.min.y, box.max.x, box.max.y, box.max.z), std::back_inserter(corners));
    // Each face starts with its corner count. The bottom runs 3 2 1 0 against 4 5 6 7 for the top,
    // so the two face away from each other.
    const int32_t faces[] = {4, 3, 2, 1, 0, 4, 4, 5, 6, 7, 4, 0, 1, 5, 4, 4, 1, 2, 6, 5, 4, 2, 3, 7, 6, 4, 3, 0, 4, 7};
    sink.shell({corners, faces});
}

class Devices : public Studio, public testing::WithParamInterface<OdGsDevice::Driver> {
protected:
    Devices() : Studio(GetParam()) {}

    void SetUp() override
    {
        // The device may come up with another driver than the one asked for. Running on would then
        // test the painter twice under two names.
        if (device->driver() == GetParam())
            return;
        // On the build server a missing OpenGL is a failure. The assertion returns from here, so
        // the skip below is reached only elsewhere.
        ASSERT_NE(qgetenv("CI"), "true") << "There is no OpenGL";
        GTEST_SKIP() << "There is no OpenGL";
    }

    void expectGolden(const QImage& picture, const QString& name)
    {
        const QString path = sourcePath("tests/drawing/display/golden/" + name + ".png");
        // Both devices are compared with the same picture, but only the painter writes it. OpenGL
        // is thus measured against the painter's result and cannot replace it.
        if (qEnvironmentVariableIsSet("TESSAR_RENEW_GOLDEN") && GetParam() == OdGsDevice::Driver::Painter)
            picture.save(path);
        EXPECT_LT(differenceOf(picture, QImage(path)), 0.003);
    }

    // Fills the model space with a scene that several tests share. Changing anything here changes
    // the golden picture "flat" and also the texts and areas on which the tests for kept letters
    // and tiles depend.
    void addFlatThings()
    {
        const OdDbObjectId style = database->findOrAddSymbol(OdDb::kTextStyleTable, "sans");
        style.safeOpenForWrite<OdDbTextStyleTableRecord>()->setFileName("arial.ttf");
        const OdDbObjectId gas = database->findOrAddSymbol(OdDb::kLinetypeTable, "gas");
        // Positive lengths are dashes, negative ones gaps and 0 is a dot: a dash of 12, a gap of 2
        // where the text is placed, a gap of 14, a dot and a gap of 2. The pattern repeats after
        // 30 units.
        gas.safeOpenForWrite<OdDbLinetypeTableRecord>()->edit().dashes = {{12},
                                                                          {.length = -2,
                                                                           .flags = OdDbLinetypeDash::kText,
                                                                           .text = "GAS",
                                                                           .style = style,
                                                                           .offset = {0, -2},
                                                                           .scale = 4},
                                                                          {-14},
                                                                          {0},
                                                                          {-2}};
        edit(addCircle({30, 70, 0}, 24, kGreen))->setLinetype(gas);
        // Without this the line weight set below would not be shown.
        database->editHeader().lwdisplay = true;
        edit(addFigure([](OdGiWorldDraw& sink) {
            sink.polyline({{{5, 5}, {25, 35}, {45, 5}}});
        }))->setLineWeight(OdDb::LineWeight(140));

        // The corners are listed so that the outline crosses itself, which makes the picture
        // depend on how the middle is filled.
        const std::vector<OdGePoint3dArray> star{{{65, 50}, {85, 95}, {105, 50}, {60, 80}, {110, 80}}};
        addFigure([star](OdGiWorldDraw& sink) { sink.fill(star); }, kRed);
        const OdDbObjectId glass =
            addFigure([](OdGiWorldDraw& sink) { sink.polygon(rectangle(85, 55, 125, 75)); }, kBlue);
        // Half transparent and partly over the star, so the picture shows whether the two are
        // blended.
        edit(glass)->setTransparency(OdCmTransparency::fromAlpha(128));

        QImage pixels(2, 2, QImage::Format_RGB32);
        pixels.fill(Qt::yellow);
        // One corner pixel differs from the other three, so a flipped or turned image would be
        // noticed.
        pixels.setPixel(0, 0, kRed);
        addFigure([pixels](OdGiWorldDraw& sink) {
            // The corner at (165, 75) points inwards. A clip by the bounding box or the convex
            // hull would let too much of the image through.
            sink.pushClip({{}, {{130, 50}, {195, 50}, {195, 95}, {165, 75}, {130, 95}}});
            sink.image({pixels, {140, 45, 0}, {55, 10, 0}, {-8, 44, 0}});
            sink.popClip();
        });

        const auto text = OdDbText::createObject();
        text->setTextString("Coupe é 42");
        text->setPosition({55, 15, 0});
        text->setHeight(15);
        text->setTextStyle(style);
        add(text);
        // A strip across the lower part of the letters, added after the text because it has to
        // cover it.
        addFigure([](OdGiWorldDraw& sink) { sink.mask(std::array{rectangle(60, 20, 100, 24)}); });
    }
};

} // namespace

TEST_P(Devices, FlatThingsLookAsTheyShould)
{
    addFlatThings();
    device->onSize({400, 200});
    expectGolden(device->frame(), "flat");
}

TEST_P(Devices, EachVisualStyleLooksAsItsNameSays)
{
    addFigure([](OdGiWorldDraw& sink) { drawBox(sink, {{-40, 0, 0}, {10, 40, 45}}); }, qRgb(220, 90, 60));
    addFigure([](OdGiWorldDraw& sink) { drawBall(sink, {15, -5, 20}, 22); }, qRgb(70, 160, 230));
    addLine({-60, 20, 10}, {50, 20, 10}, kGreen);
    device->onSize({150, 130});
    lookAt({-8, 12, 20}, 105, {1, -1.6, 0.9});

    QImage sheet(600, 260, QImage::Format_RGB32);
    QPainter painter(&sheet);
    int place = 0;
    // Four pictures to a row, each 150 by 130. Place 5, for example, goes to (150, 130). The seven
    // styles and the perspective view below fill the sheet exactly.
    const auto addToSheet = [&] { painter.drawImage(place % 4 * 150, place / 4 * 130, device->frame()), ++place; };
    for (const char* name :
         {"2dWireframe", "Hidden", "Realistic", "Conceptual", "Shades of Gray", "Sketchy", "X-Ray"}) {
        view().setVisualStyle(findVisualStyle(*database, name));
        addToSheet();
    }
    OdGsView::Setup setup = view().setup();
    setup.gradient = {qRgb(33, 108, 170), qRgb(109, 158, 200), qRgb(184, 208, 230)};
    view().setSetup(setup);
    view().setMode(OdGsRenderMode::kFlatShadedWithWireframe);
    // The only picture in perspective, which the last argument turns on. It also shows the
    // gradient set above.
    view().setView(view().position(), view().target(), view().upVector(), 0, 120, true);
    addToSheet();
    painter.end();
    expectGolden(sheet, "styles");
}

TEST_P(Devices, WireframesShowWhatLiesUnderAColouredTerrainAndShadingKeepsBlackDark)
{
    const auto terrain = OdDbSubDMesh::createObject();
    // The terrain lies at heights from 10 to 20 and the red line at 0.005, so from above the line
    // is visible only where the faces are not filled.
    terrain->setSubDMesh({{20, 10, 10}, {180, 10, 12}, {180, 90, 20}, {20, 90, 15}}, {4, 0, 1, 2, 3});
    terrain->setVertexColorArray({OdCmEntityColor::fromRgb(0, 0, 0), OdCmEntityColor::fromRgb(255, 255, 255),
                                  OdCmEntityColor::fromRgb(150, 80, 0), OdCmEntityColor::fromRgb(0, 120, 200)});
    add(terrain);
    addLine({30, 50, 0.005}, {170, 50, 0.005}, kRed);
    for (const char* name : {"2dWireframe", "Wireframe"}) {
        view().setVisualStyle(findVisualStyle(*database, name));
        const QImage picture = device->frame();
        EXPECT_GT(countOf(picture, kRed), 130) << name;
        EXPECT_EQ(picture.pixel(100, 30), kBlack) << name << ": a wireframe fills no face";
        // The point is the middle of the edge from the black vertex to the white one, so blending
        // gives a grey of about 127. Drawn in the colour of its first vertex, the edge would
        // vanish into the background.
        EXPECT_GT(qGray(colourAt({100, 10, 11})), 90) << name << ": an edge from black to white shows on black";
    }
    view().setVisualStyle(findVisualStyle(*database, "Hidden"));
    EXPECT_EQ(countOf(device->frame(), kRed), 0) << "hidden under the terrain";

    const OdDbObjectId black =
        addFigure([](OdGiWorldDraw& sink) { drawFace(sink, rectangle(40, 20, 80, 40, 30)); }, qRgb(0, 0, 0));
    view().setVisualStyle(findVisualStyle(*database, "Realistic"));
    EXPECT_LT(qGray(colourAt({60, 30, 30})), 40) << "black stays black";
    // The style is cleared first, so the mode on the next row is tested on its own.
    view().setVisualStyle({});
    view().setMode(OdGsRenderMode::kFlatShaded);
    EXPECT_LT(qGray(colourAt({60, 30, 30})), 40) << "black stays black";
    // Index 7 follows the background, while an explicit black does not. The same face must
    // therefore turn from dark to light.
    edit(black)->setColorIndex(7);
    view().setVisualStyle(findVisualStyle(*database, "Realistic"));
    EXPECT_GT(qGray(colourAt({60, 30, 30})), 150) << "colour 7 is white on black";

    // Back to explicit black, so that the golden picture is taken with the dark face.
    edit(black)->setColor(OdCmEntityColor::fromRgb(0, 0, 0));
    QImage sheet(400, 100, QImage::Format_RGB32);
    QPainter painter(&sheet);
    view().setVisualStyle(findVisualStyle(*database, "2dWireframe"));
    painter.drawImage(0, 0, device->frame());
    view().setVisualStyle(findVisualStyle(*database, "Realistic"));
    painter.drawImage(200, 0, device->frame());
    painter.end();
    expectGolden(sheet, "terrain");
}

TEST_P(Devices, AFarSiteLooksLikeANearOneAndKeepsItsFacesInOrder)
{
    const OdDbObjectId site = newBlock("site");
    addFigure([](OdGiWorldDraw& sink) { drawFace(sink, rectangle(-2000, -2000, 2000, 2000, 0.5)); }, kRed, site);
    addFigure([](OdGiWorldDraw& sink) { drawFace(sink, rectangle(-2000, -2000, 2000, 2000, 0)); }, kGreen, site);
    addFigure([](OdGiWorldDraw& sink) { sink.circle({0, 0, 1}, 20); }, kBlue, site);
    addReference(site, {});
    // At 5e9 single-precision numbers are 512 apart, more than the whole field of 60. The picture
    // can match the near one only if positions are taken relative to the view before they lose
    // precision.
    addReference(site, {5e9, 5e9, 0});
    view().setMode(OdGsRenderMode::kFlatShaded);

    for (const auto& [isPerspective, field] : {std::pair(false, 60), {true, 60}, {false, 900}, {true, 400}}) {
        const auto pictureAt = [&, isPerspective = isPerspective, field = field](const OdGePoint3d& target) {
            view().setView(target + OdGeVector3d{3, -4, 6}, target, OdGeVector3d::kZAxis, 0, field, isPerspective);
            return device->frame();
        };
        const QImage far = pictureAt({5e9, 5e9, 0});
        EXPECT_LT(differenceOf(far, pictureAt({})), 0.0005);
        // Nearly the whole picture must have one colour, with the remainder left to the blue
        // circle. Faces that fight over depth would break it into patches.
        EXPECT_GT(countOf(far, far.pixel(5, 95)), 19500);
        // That colour has to be the red of the upper face, which lies only 0.5 above the green
        // one.
        EXPECT_GT(qRed(far.pixel(5, 95)), 100) << isPerspective << " " << field;
    }
}

TEST_P(Devices, AFineMeshHasNoCracksWhereItsEdgesRunThroughPixelCentres)
{
    addFigure([](OdGiWorldDraw& sink) {
        // Twenty strips, each half a unit high, from 0.001 to 10.001. Neighbours share an edge at
        // 0.501, 1.001, 1.501 and so on.
        for (double y = 0.001; y < 10; y += 0.5)
            drawFace(sink, rectangle(0, y, 200, y + 0.5));
    });
    view().setMode(OdGsRenderMode::kFlatShaded);
    // At one pixel to a unit the pixel centres lie at 0.5 plus the shift. A shift of 0.001 puts
    // them exactly on shared edges such as 1.501, and the other two fall just to either side.
    for (const double shift : {0.0, 0.001, 0.002}) {
        lookAt({100, 50 + shift, 0}, 100);
        // These rows show heights from 1 to 9, well inside the strips, so one black pixel means a
        // gap between two of them.
        EXPECT_EQ(countOf(device->frame().copy(0, 91, 200, 8), kBlack), 0) << shift;
    }
}

TEST_P(Devices, LettersKeptFromTheLastPictureFollowTheTextWhenItMovesOrGrows)
{
    addFlatThings();
    device->onSize({400, 200});
    const QImage first = device->frame();
    // Two pixels to a unit at first: some moves are by a fraction of a pixel. The text starts on a pixel's corner in
    // the first view and in the last.
    for (const auto& [target, field] : {std::pair(OdGePoint3d{100.125, 50, 0}, 100.0),
                                        {{100.25, 49.75, 0}, 100.0},
                                        {{100, 50, 0}, 100.0},
                                        {{101.8, 49.1, 0}, 100.0},
                                        {{85, 20, 0}, 50.0}}) {
        lookAt(target, field);
        const QImage kept = device->frame();
        const OdGsView& shown = view();
        // Draws the same view from nothing, without letters kept from an earlier picture. The two
        // pictures have to agree exactly.
        OdGsLayoutHelper fresh(*database, GetParam());
        fresh.onSize({400, 200});
        fresh.activeView().setView(shown.position(), shown.target(), shown.upVector(), 0, shown.fieldHeight());
        EXPECT_EQ(differenceOf(kept, fresh.frame()), 0) << target.x << " " << field;
        // The third view is the first one again. The others must differ from it, or a device that
        // never redraws would pass.
        if (target != OdGePoint3d{100, 50, 0})
            EXPECT_GT(differenceOf(kept, first), 0) << target.x << " " << field;
    }
}

TEST_P(Devices, TilesJoinWithoutSeams)
{
    addFlatThings();
    device->onSize({4200, 2100});
    const QRect acrossSeams(1900, 1500, 300, 600);
    EXPECT_LT(differenceOf(device->renderImage().copy(acrossSeams), device->renderImage(acrossSeams)), 0.001);
    // Makes sure that the area contains some of the white text, since two empty pictures would
    // also agree.
    EXPECT_GT(countOf(device->renderImage(acrossSeams), kWhite), 1000);
}

INSTANTIATE_TEST_SUITE_P(, Devices, testing::Values(OdGsDevice::Driver::Painter, OdGsDevice::Driver::OpenGL),
                         [](const auto& info) {
                             // Names the runs after the driver, so a failure shows which device it
                             // concerns instead of a bare index.
                             return info.param == OdGsDevice::Driver::OpenGL ? "OpenGL" : "Painter";
                         });
