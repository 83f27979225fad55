// A site shown as a plan or as volumes: only the freezing of its layers changes.
#include "drawing/database/tables/OdDbLayerTableRecord.h"
#include "program/ProgramTest.h"

#include <gmock/gmock.h>

namespace {

class Presentation : public ProgramTest {
protected:
    Presentation()
    {
        run("new\ntype _TSSOLARTOITURERECTANGLE 0,0 20000,0 0,10000\n"
            "type _TSSOLARSECURITERECTANGLE 3000,3000 5000,3000 3000,7000\ntype _TSSOLARSILO 30000,0 2000");
    }

    /// Those of the layers that are frozen, of the site's own and one of another's.
    QStringList frozen()
    {
        QStringList names;
        for (const char* name : {"SUNPLOT_TOITURE", "SUNPLOT_3D", "SUNPLOT_2D", "SUNPLOT_MODULES", "SUNPLOT_SECURITY",
                                 "SUNPLOT_SECURITY_TOITS", "SUNPLOT_SECURITY_2D", "0"}) {
            const auto layer = database().findSymbol(OdDb::kLayerTable, name).open<OdDbLayerTableRecord>();
            EXPECT_TRUE(layer) << name;
            if (layer && layer->isFrozen())
                names << name;
        }
        return names;
    }
};

} // namespace

TEST_F(Presentation, VolumesShowOnlyIn3DAndFootprintsOnlyIn2D)
{
    EXPECT_EQ(frozen(), QStringList{"SUNPLOT_3D"}) << "the commands leave a plan";
    run("type _TSSOLAR3D");
    EXPECT_EQ(frozen(), (QStringList{"SUNPLOT_TOITURE", "SUNPLOT_2D", "SUNPLOT_SECURITY", "SUNPLOT_SECURITY_TOITS",
                                     "SUNPLOT_SECURITY_2D"}));
    run("type _TSSOLAR2D");
    EXPECT_EQ(frozen(), QStringList{"SUNPLOT_3D"});
}
