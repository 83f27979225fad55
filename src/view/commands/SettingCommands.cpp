/*
 * Connects setting commands to three places where values live: the snap state of a view's editor,
 * the application's settings, and the header and view settings of the drawing. Tables pair command
 * ids with what they change, and addSettingCommands turns each row into a handler. Only the snap
 * dialog writes the snap state to the profile, from which restoreSnapSettings gives it back to an
 * editor.
 */
#include "view/commands/SettingCommands.h"

#include "app/CTessarIVApp.h"
#include "app/CTessarIVDoc.h"
#include "app/dialogs/CTsParametersDialog.h"
#include "app/text/NumberText.h"
#include "drawing/database/OdDbHeaderVariables.h"
#include "drawing/database/undo/OdDbTransaction.h"
#include "drawing/database/views/OdAbstractViewPE.h"
#include "drawing/editor/OdExEditorObject.h"
#include "toolkit/settings/SettingsSection.h"
#include "ui/CMainFrame.h"
#include "view/CTessarIVView.h"
#include "view/dialogs/CSnapSettings.h"

#include <QRegularExpression>

namespace {

// These two keys are shared by editSnapSettings and restoreSnapSettings; a key changed in one
// place only would lose the stored choice.
constexpr auto kIsSnapOn = "isSnapOn";
constexpr auto kSnapModes = "SnapModes";

constexpr SnapItem kSnapItems[] = {
    {ID_SNAP_END, OdDb::kOsModeEnd, "Extrémité"},
    {ID_SNAP_MIDDLE, OdDb::kOsModeMid, "Milieu"},
    {ID_SNAP_CENTRE, OdDb::kOsModeCen, "Centre"},
    {ID_SNAP_NODE, OdDb::kOsModeNode, "Nodal"},
    {ID_SNAP_QUADRANT, OdDb::kOsModeQuad, "Quadrant"},
    {ID_SNAP_INTERSECTION, OdDb::kOsModeIntersec, "Intersection"},
    {ID_SNAP_PERPENDICULAR, OdDb::kOsModePerp, "Perpendiculaire"},
    {ID_SNAP_INSERTION, OdDb::kOsModeIns, "Insertion"},
    {ID_SNAP_TANGENT, OdDb::kOsModeTan, "Tangente"},
    {ID_SNAP_NEAREST, OdDb::kOsModeNear, "Proche"},
};

template <class Value>
struct RibbonSetting {
    CommandId id;
    // A pointer to member rather than a reference: the tables can then be constexpr, and the
    // settings object is looked up at each use.
    Setting<Value> AppSettings::*member;

    Setting<Value>& setting() const { return theApp().settings().*member; }
};

constexpr RibbonSetting<double> kTerrainValues[] = {
    {ID_EDITGAP, &AppSettings::isoGap},
    {ID_EDITGAPTEXT, &AppSettings::distTextIso},
    {ID_EDITHEIGHTTEXT, &AppSettings::heightTextIso},
};

constexpr RibbonSetting<bool> kTerrainSwitches[] = {
    {ID_CHECKISCOLORISED, &AppSettings::isColoredIsoline},
    {ID_CHECKTEXT, &AppSettings::isTextIso},
    {ID_CHECKFLAT, &AppSettings::isMntFlat},
};

void takeTerrainValue(const RibbonSetting<double>& edit)
{
    // A minus sign, a letter or a space is refused, and the ribbon box gets the stored value back:
    // "-5" is undone, "2,5" goes to ParseDouble.
    static const QRegularExpression digitsAndMarks("^[0-9.,]*$");
    const QString text = theApp().mainFrame()->RibbonEditText(edit.id);
    if (digitsAndMarks.match(text).hasMatch())
        edit.setting().set(ParseDouble(text));
    else
        theApp().mainFrame()->SetRibbonEditText(edit.id, FormatDouble(edit.setting()));
}

void editSnapSettings(CTessarIVView& view)
{
    OdExEditorObject& editor = view.editor();
    CSnapSettings dialog(editor.IsSnapOn(), editor.GetSnapModes(), &view);
    if (dialog.exec() == QDialog::Accepted)
        editor.SetSnap(dialog.isSnapOn(), dialog.modes());
    // Written after Cancel as well, so the profile takes what the editor holds at that moment,
    // including a mode picked from the menu since the last save.
    const SettingsSection profile(kSettingsSection);
    profile.WriteInt(kIsSnapOn, editor.IsSnapOn());
    profile.WriteInt(kSnapModes, int(editor.GetSnapModes()));
}

void chooseSnap(CTessarIVView& view, OdDb::OsnapMode mode)
{
    // The chosen mode replaces the whole mask: a mode numbered 3 gives 1 << 3 = 8 and clears the
    // other bits. Node leaves the on/off switch as it was, while the other modes turn it on.
    view.editor().SetSnap(mode != OdDb::kOsModeNode || view.editor().IsSnapOn(), 1u << mode);
    view.canvas().update();
}

void editOptions(CTessarIVView& view)
{
    const auto backgrounds = [] {
        return std::pair(theApp().settings().modelBackground.get(), theApp().settings().paperBackground.get());
    };
    // Taken by value before the dialog opens, because the dialog changes the settings themselves
    // and the old colours could not be compared afterwards.
    const auto before = backgrounds();
    CTsParametersDialog(&view).exec();
    // A colour is taken as it is chosen, and Cancel keeps it too: every open drawing shows it at once.
    if (backgrounds() == before)
        return;
    for (CTessarIVDoc* document : theApp().documents()) {
        if (CTessarIVView* drawing = document->view())
            drawing->createDevice();
    }
}

// Both switches are outside the undo history: they are often pressed in the middle of a command.

void switchOrtho(OdDbDatabase& database)
{
    // The guard has to exist before the header is opened for editing and last until the change is
    // done, hence a named local and not a temporary.
    const OdDbWithoutUndo unrecorded(database);
    database.editHeader().orthomode ^= true;
}

void switchUcsIcon(CTessarIVView& view)
{
    constexpr int kShownAtOrigin = 3;
    // The flag belongs to the application and is flipped first; the drawing's setting is then
    // derived from it. Only this view's database is written here, and the menu tick reads the
    // flag, not the drawing.
    theApp().setUcsIconShown(!theApp().isUcsIconShown());
    const OdDbWithoutUndo unrecorded(view.database());
    const OdAbstractViewPE viewport(view.database());
    // A copy is changed and handed back by setSettings; without that call the new icon state would
    // be lost.
    OdDbViewSettings settings = viewport.settings();
    settings.aids.setUcsIcon(theApp().isUcsIconShown() ? kShownAtOrigin : 0);
    viewport.setSettings(settings);
    view.Redraw();
}

} // namespace

void addSettingCommands(CTessarIVView& view)
{
    CommandMap& commands = view.commands();
    // The handlers outlive this loop. They may hold references because item, edit and box name
    // elements of static tables; loop variables taken by value would dangle.
    for (const SnapItem& item : kSnapItems)
        commands.on(item.id, [&] { chooseSnap(view, item.mode); });
    for (const auto& edit : kTerrainValues)
        commands.on(edit.id, [&] { takeTerrainValue(edit); });
    for (const auto& box : kTerrainSwitches) {
        commands.on(box.id, [&] { box.setting().set(!box.setting()); });
        commands.checkWhen(box.id, [&] { return box.setting().get(); });
    }

    commands.on(ID_OPTIONS_SNAPPING, [&] { editSnapSettings(view); });
    commands.on(ID_BUTTONPARAMETERS, [&] { editOptions(view); });
    commands.on(ID_STATUS_ORTHO, [&] { switchOrtho(view.database()); });
    commands.checkWhen(ID_STATUS_ORTHO, [&] { return view.database().header().orthomode; });
    commands.on(ID_STATUS_UCS_ICON, [&] { switchUcsIcon(view); });
    commands.checkWhen(ID_STATUS_UCS_ICON, [] { return theApp().isUcsIconShown(); });
}

void restoreSnapSettings(OdExEditorObject& editor)
{
    const SettingsSection profile(kSettingsSection);
    // With nothing stored, snapping is on with no mode chosen. The mask was saved as an int, and
    // the conversion back to unsigned restores the same bits.
    editor.SetSnap(profile.ReadInt(kIsSnapOn, 1) != 0, unsigned(profile.ReadInt(kSnapModes, 0)));
}

std::span<const SnapItem> snapItems()
{
    // The span refers to a static array, so callers may keep it. The order of the rows is the
    // order in which the menu shows them.
    return kSnapItems;
}
