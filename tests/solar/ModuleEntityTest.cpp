// A module's own geometry: its plan footprint, its panel in space, and its filing through DWG and DXF.
#include "drawing/entities/polylines/OdDbPolyline.h"
#include "program/ProgramTest.h"
#include "solar/CModuleEntity.h"

#include <gmock/gmock.h>

namespace {

constexpr double kThirtyDegrees = 30 * 0.0174532925239284;

/// 1000 by 1700, tilted by 30° about the X axis, with its first corner there.
OdSmartPtr<CModuleEntity> tiltedModule(const OdGePoint3d& position, bool isPortrait)
{
    const auto module = CModuleEntity::createObject();
    module->SetLargeur(1000);
    module->SetLongueur(1700);
    module->SetInclinaison(kThirtyDegrees);
    module->SetPortrait(isPortrait);
    module->SetPosition(position);
    module->SetBasePoint({-3000, 0, 0});
    module->SetSecondPoint({0, 0, 0});
    module->SetHauteur(5050);
    return module;
}

} // namespace

TEST(ModuleEntity, ThePlanShortensTheSideThatSlopes)
{
    const auto portrait = tiltedModule({}, true)->footprint();
    EXPECT_NEAR(portrait[1].x, 1000, 1e-9);
    EXPECT_NEAR(portrait[3].y, 1472.2, 0.05);
    const auto landscape = tiltedModule({}, false)->footprint();
    EXPECT_NEAR(landscape[1].x, 866.0, 0.05);
    EXPECT_NEAR(landscape[3].y, 1700, 1e-9);
}

TEST(ModuleEntity, ThePanelStandsOverItsFootprintOnEitherSideOfTheTiltAxis)
{
    // In front of the axis, across it, and behind it.
    for (const double y : {500., -700., -4000.}) {
        const auto module = tiltedModule({200, y, 0}, true);
        const CModuleEntity::Corners plan = module->footprint();
        const CModuleEntity::Corners panel = module->panelCorners();
        for (int i = 0; i < 4; ++i) {
            EXPECT_NEAR(panel[i].x, plan[i].x, 1e-6) << y << ", corner " << i;
            EXPECT_NEAR(panel[i].y, plan[i].y, 1e-6) << y << ", corner " << i;
            // Raised by the roof, and by the slope from the axis.
            EXPECT_NEAR(panel[i].z, 5050 + plan[i].y * std::tan(kThirtyDegrees), 1e-6) << y << ", corner " << i;
        }
        EXPECT_NEAR(panel[0].distanceTo(panel[3]), 1700, 1e-6) << y;
    }
}

TEST(ModuleEntity, ALandscapePanelSlopesAcrossItsWidth)
{
    // As a layout lays it: turned a quarter about its corner, and then given the tilt axis.
    const auto module = tiltedModule({1700, -3000, 0}, false);
    module->transformBy(OdGeMatrix3d::rotation(kHalfPi, OdGeVector3d::kZAxis, {1700, -3000, 0}));
    module->SetBasePoint({-3000, 0, 0});
    module->SetSecondPoint({0, 0, 0});
    const CModuleEntity::Corners plan = module->footprint();
    const CModuleEntity::Corners panel = module->panelCorners();
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(panel[i].x, plan[i].x, 1e-6) << i;
        EXPECT_NEAR(panel[i].y, plan[i].y, 1e-6) << i;
        EXPECT_NEAR(panel[i].z, 5050 + plan[i].y * std::tan(kThirtyDegrees), 1e-6) << i;
    }
    EXPECT_NEAR(panel[0].distanceTo(panel[1]), 1000, 1e-6);
}

TEST(ModuleEntity, AModuleWithoutPowerIsGivenTheCatalogueOne)
{
    const auto module = tiltedModule({}, true);
    EXPECT_NEAR(module->GetEfficacite(1000), 410 / 1.7 / 1000 * 100, 1e-9);
    EXPECT_EQ(module->GetPun(), 410);
}

class ModuleFiling : public ProgramTest {
protected:
    ModuleFiling() { run("new\ntype _TSSOLARTOITURERECTANGLE 0,0 20000,0 0,10000"); }
};

TEST_F(ModuleFiling, DwgKeepsEveryFieldAndDxfTheEntityAlone)
{
    auto before = entities<CModuleEntity>();
    ASSERT_EQ(before.size(), 85u);
    const OdGePoint3d corner = before[7]->GetCorner1();
    const std::int64_t number = before[7]->GetNumero();

    run("save $SCRATCH/roof.dwg\nclose\nopen $SCRATCH/roof.dwg");
    const auto reread = entities<CModuleEntity>();
    ASSERT_EQ(reread.size(), 85u);
    EXPECT_TRUE(reread[7]->GetCorner1().isEqualTo(corner));
    EXPECT_EQ(reread[7]->GetNumero(), number);
    EXPECT_EQ(reread[7]->GetModuleName(), "M410");
    EXPECT_EQ(reread[7]->GetLongueur(), 1903);
    EXPECT_TRUE(reread[7]->panelCorners()[2].isEqualTo(before[7]->panelCorners()[2]));

    // The DXF record holds only its class: the module comes back with its defaults, on its own layer.
    run("save $SCRATCH/roof.dxf\nclose\nopen $SCRATCH/roof.dxf");
    EXPECT_EQ(runReader("audit_dxf.py", {"-", scratch("roof.dxf")}).output, "");
    const auto fromDxf = entities<CModuleEntity>();
    ASSERT_EQ(fromDxf.size(), 85u);
    EXPECT_EQ(fromDxf[7]->layer(), "SUNPLOT_MODULES");
    EXPECT_EQ(fromDxf[7]->GetModuleName(), "???");
    EXPECT_EQ(fromDxf[7]->GetNumero(), 0);
}
