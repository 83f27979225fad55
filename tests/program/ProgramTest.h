// A fixture that runs the whole program in the test's own process, with fresh settings, and works it by the steps of
// the scenario driver. The program stays up between runs, so a test can look at its drawing and its widgets:
//
//     run("type _LINE 0,0 10,0\n"
//         "key Esc");
//     EXPECT_EQ(entities<OdDbLine>().at(0)->endPoint(), (OdGePoint3d{10, 0}));
//
// A run ends by cancelling any prompt or dialog that still waits. To look at one, put a function among the steps:
//
//     run({"ribbon Affichage > Paramètres > Setup", [] { EXPECT_EQ(topWindow().windowTitle(), "Setup"); }, "press
//     OK"});
//
// $SAMPLES, $SCRATCH and $SOURCE stand for the samples, an empty folder and the repository.
#pragma once

#include "app/CTessarIVApp.h"
#include "app/CTessarIVDoc.h"
#include "drawing/database/OdDbDatabase.h"
#include "drawing/database/tables/OdDbBlockTableRecord.h"
#include "drive/ScenarioDriver.h"
#include "drive/Widgets.h"
#include "support/TestFiles.h"

#include <QTemporaryDir>
#include <gmock/gmock.h>

class ProgramTest : public testing::Test {
protected:
    ProgramTest();

    /// One step a line. Returns the lines that these steps printed; a step that cannot be done fails the test.
    QStringList run(const QString& steps);
    QStringList run(std::initializer_list<ScenarioDriver::Step> steps);
    /// The same, where the last line may be "error: ...".
    QStringList tryRun(const std::vector<ScenarioDriver::Step>& steps);

    // These start the program if no step has yet.
    CTessarIVApp& app() { return m_driver.program(); }
    CTessarIVDoc& document();
    OdDbDatabase& database() { return document().database(); }
    /// Of model space.
    template <class Entity = OdDbEntity>
    std::vector<OdSmartPtr<const Entity>> entities()
    {
        return database().getModelSpaceId().safeOpen<OdDbBlockTableRecord>()->entities<Entity>();
    }

    /// All that has been printed so far.
    const QStringList& output() const { return m_output; }
    /// A path in $SCRATCH.
    QString scratch(const QString& name) const { return m_scratch.filePath(name); }
    ScenarioDriver& driver() { return m_driver; }

private:
    QTemporaryDir m_scratch;
    QStringList m_output;
    ScenarioDriver m_driver;
};
