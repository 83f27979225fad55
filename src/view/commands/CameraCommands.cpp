/*
 * Registers the commands that change how the drawing is seen: preset directions, visual styles,
 * splits into viewports, perspective and the pivot. addCameraCommands() makes one handler for each
 * row of the three tables, so a new choice of these kinds starts with a row. The handlers for the
 * camera change the device's active view and then have CTessarIVView redraw, while splits and site
 * views also run command lines. The handlers keep references to the view, which must outlive them.
 */
#include "view/commands/CameraCommands.h"

#include "app/CTessarIVApp.h"
#include "app/CTessarIVDoc.h"
#include "drawing/database/OdDbDatabase.h"
#include "drawing/database/objects/OdDbDictionary.h"
#include "drawing/display/OdGsLayoutHelper.h"
#include "drawing/editor/commands/OdEdCommandContext.h"
#include "ui/CMainFrame.h"
#include "view/CTessarIVView.h"
#include "view/dialogs/CVisualStyleDialog.h"
#include "view/picture/ViewDevice.h"

namespace {

struct Preset {
    CommandId id;
    /// The button that repeats it, and its place in that button's menu.
    CommandId button;
    int choice;
    /// From the target to the camera.
    OdGeVector3d offset;
    OdGeVector3d up;
};

// Each pair of button and choice must be unique, since repeatPreset() searches by it. The offsets
// are used at their own length, but `up` is normalised later. In the oblique presets `up` is at
// right angles to the line of sight: for ID_VIEW_SW, -0.5 - 0.5 + 1 = 0.
constexpr Preset kPresets[] = {
    {ID_VIEW_TOP, ID_BUTTONORTHO, 0, {0, 0, 1}, {0, 1, 0}},
    {ID_VIEW_BOTTOM, ID_BUTTONORTHO, 1, {0, 0, -1}, {0, 1, 0}},
    {ID_VIEW_LEFT, ID_BUTTONORTHO, 2, {-1, 0, 0}, {0, 0, 1}},
    {ID_VIEW_RIGHT, ID_BUTTONORTHO, 3, {1, 0, 0}, {0, 0, 1}},
    {ID_VIEW_FRONT, ID_BUTTONORTHO, 4, {0, -1, 0}, {0, 0, 1}},
    {ID_VIEW_BACK, ID_BUTTONORTHO, 5, {0, 1, 0}, {0, 0, 1}},
    {ID_VIEW_SW, ID_BUTTONISO, 0, {-1, -1, 1}, {0.5, 0.5, 1}},
    {ID_VIEW_SE, ID_BUTTONISO, 1, {1, -1, 1}, {-0.5, 0.5, 1}},
    {ID_VIEW_NW, ID_BUTTONISO, 2, {-1, 1, 1}, {0.5, -0.5, 1}},
    {ID_VIEW_NE, ID_BUTTONISO, 3, {1, 1, 1}, {-0.5, -0.5, 1}},
};

struct NamedChoice {
    CommandId id;
    const char* name;
};

constexpr NamedChoice kVisualStyles[] = {
    {ID_AFFICHAGE_OMBRAGE2DWIREFRAME, "2dWireframe"},
    {ID_AFFICHAGE_OMBRAGEHIDDEN, "Hidden"},
    {ID_AFFICHAGE_OMBRAGE_GOURAUDSHADED, "Realistic"},
    {ID_AFFICHAGE_OMBRAGE_CONCEPTUAL, "Conceptual"},
    {ID_AFFICHAGE_OMBRAGE_SHADEOFGRAY, "Shades of Gray"},
    {ID_BUTTONSKETCHY, "Sketchy"},
    {ID_BUTTONXRAY, "X-Ray"},
};

// The names are sent as arguments of _MULTIVIEW, so they have to be words which that command
// takes.
constexpr NamedChoice kSplits[] = {
    {ID_BUTTON_MULTIVIEW, "ONE"}, {ID_MULTIVIEW_2_VERTICAL, "2V"}, {ID_MULTIVIEW_2_HORIZONTAL, "2H"},
    {ID_MULTIVIEW_3_RIGHT, "3R"}, {ID_MULTIVIEW_3_LEFT, "3L"},     {ID_MULTIVIEW_3_ABOVE, "3T"},
    {ID_MULTIVIEW_3_BELOW, "3B"}, {ID_MULTIVIEW_3_VERTICAL, "3V"}, {ID_MULTIVIEW_3_HORIZONTAL, "3H"},
    {ID_MULTIVIEW_4_EQUAL, "4E"}, {ID_MULTIVIEW_4_RIGHT, "4D"},    {ID_MULTIVIEW_4_LEFT, "4G"},
};

void showPreset(CTessarIVView& view, const Preset& preset)
{
    // A sheet of paper is always seen from the front.
    if (!view.IsPaperSpaceActive()) {
        OdGsCamera camera = view.GetActiveGsView().camera();
        // The target stays and the camera moves: with the target at (10, 20, 0), ID_VIEW_SW puts
        // the camera at (9, 19, 1).
        camera.position = camera.target + preset.offset;
        camera.upVector = preset.up.normal();
        view.GetActiveGsView().setCamera(camera);
        view.SyncViewportFromView();
        view.Redraw();
    }
    // Done for a sheet of paper too: repeatPreset() reads this choice back when the button itself
    // is pressed.
    theApp().mainFrame()->SetRibbonChoice(preset.button, preset.choice);
}

void repeatPreset(CTessarIVView& view, CommandId button)
{
    // A choice that matches no row does nothing.
    const int choice = theApp().mainFrame()->RibbonChoice(button);
    for (const Preset& preset : kPresets)
        if (preset.button == button && preset.choice == choice)
            showPreset(view, preset);
}

void setPerspective(OdGsView& view, bool isPerspective)
{
    // The camera and the field height are handed back as they are, so that just the projection is
    // switched.
    view.setView(view.position(), view.target(), view.upVector(), 0, view.fieldHeight(), isPerspective);
}

void switchPerspective(CTessarIVView& view)
{
    const OdGsLayoutHelper& layout = view.device().layout();
    // The sheet itself has no perspective, so its first floating viewport is meant.
    if (view.IsPaperSpaceActive() && layout.numViews() < 2)
        return;
    // The sheet is view 0, so view 1 is the first floating viewport; the test above makes sure
    // that it exists.
    OdGsView& switched = view.IsPaperSpaceActive() ? layout.viewAt(1) : layout.activeView();
    setPerspective(switched, !switched.isPerspective());
    view.Redraw();
}

void showSite(CTessarIVView& view, const QString& line, const QString& style, CommandId presetId, bool isPerspective)
{
    view.SendCommandLine(line);
    view.SetVisualStyle(style);
    // The result of find() is dereferenced unchecked, so `presetId` must be one of kPresets.
    showPreset(view, *std::ranges::find(kPresets, presetId, &Preset::id));
    // The active view is asked for after the command line has run, as that may have changed it. A
    // sheet of paper gets no perspective, whatever was asked.
    setPerspective(view.GetActiveGsView(), isPerspective && !view.IsPaperSpaceActive());
    view.Redraw();
}

void choosePivot(CTessarIVView& view)
{
    OdDbUserIO& io = view.document().GetCommandContext().userIO();
    const OdGePoint3d lastPoint = io.lastPoint();
    const OdGePoint3d pivot = io.getPoint("Specifiez le point pivot :");
    // A command that waits meanwhile goes on from where it was.
    io.setLastPoint(lastPoint);

    OdGsCamera camera = view.GetActiveGsView().camera();
    // Moves the camera by the same vector as the target, which keeps direction and distance: from
    // (0, 0, 10) over (0, 0, 0), the pivot (5, 0, 0) gives (5, 0, 10). It must come before the
    // target is overwritten.
    camera.position += pivot - camera.target;
    camera.target = pivot;
    view.GetActiveGsView().setCamera(camera);
    view.Redraw();
}

void chooseVisualStyle(CTessarIVView& view)
{
    QStringList names;
    // Without the dictionary the dialog still opens, with an empty list.
    if (const auto styles = view.database().namedObject("ACAD_VISUALSTYLE").open<OdDbDictionary>())
        for (const OdDbDictionary::Entry& entry : styles->entries())
            names.append(entry.key);
    CVisualStyleDialog dialog(names, view.visualStyleName(), &view);
    if (dialog.exec() == QDialog::Accepted)
        view.SetVisualStyle(dialog.chosenName());
}

void split(CTessarIVView& view, const QString& arrangement)
{
    // The new viewports are copies of the stored one.
    view.SyncViewportFromView();
    view.SendCommandLine("_MULTIVIEW " + arrangement);
    // The command has changed the viewports, so the device is built anew to show them.
    view.createDevice();
}

} // namespace

void addCameraCommands(CTessarIVView& view)
{
    CommandMap& commands = view.commands();
    // `preset` refers to a row of a static table, so the reference captured here stays valid after
    // the loop.
    for (const Preset& preset : kPresets)
        commands.on(preset.id, [&] { showPreset(view, preset); });
    // Here the id is a local copy, which ends with each turn of the loop, so it is captured by
    // value.
    for (const CommandId button : {ID_BUTTONORTHO, ID_BUTTONISO})
        commands.on(button, [&view, button] { repeatPreset(view, button); });
    for (const NamedChoice& style : kVisualStyles)
        commands.on(style.id, [&] { view.SetVisualStyle(style.name); });
    for (const NamedChoice& arrangement : kSplits)
        commands.on(arrangement.id, [&] { split(view, arrangement.name); });

    commands.on(ID_AFFICHAGE_REGEN, [&] { view.Regen(); });
    commands.on(ID_AFFICHAGE_OMBRAGE_LISTE, [&] { chooseVisualStyle(view); });
    commands.on(ID_PERSPECTIVE, [&] { switchPerspective(view); });
    // The prompt runs outside any command, so giving it up throws OdEdException; RunGuarded()
    // absorbs that, and the camera stays as it was.
    commands.on(ID_ORBIT3DCENTER, [&] { view.RunGuarded([&] { choosePivot(view); }); });
    commands.on(ID_BUTTON_2D, [&] { showSite(view, "_TSSOLAR2D ", "2dWireframe", ID_VIEW_TOP, false); });
    commands.on(ID_BUTTON_3D, [&] { showSite(view, "_TSSOLAR3D ", "Conceptual", ID_VIEW_SW, true); });
}
