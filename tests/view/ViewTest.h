// The whole program, with the view of its drawing at hand.
#pragma once

#include "drawing/display/OdGsLayoutHelper.h"
#include "drawing/editor/OdExEditorObject.h"
#include "program/ProgramTest.h"
#include "ui/CMainFrame.h"
#include "view/CTessarIVView.h"
#include "view/picture/ViewDevice.h"

class ViewTest : public ProgramTest {
protected:
    ViewTest() { run("type ZOOM w -20,-20 120,80"); }

    CTessarIVView& view() { return *document().view(); }
    OdGsLayoutHelper& device() { return view().device().layout(); }
    OdGsCamera camera() { return view().GetActiveGsView().camera(); }

    /// A step that sends a command id.
    ScenarioDriver::Step send(CommandId id)
    {
        return [this, id] { EXPECT_TRUE(app().mainFrame()->RouteCommand(id)); };
    }
};
