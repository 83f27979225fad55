/*
 * Generates a run of random user actions from a seed and checks that undo and redo restore the
 * drawing. Each call gives the driver one step, chosen from what is open at that moment: a menu, a
 * dialog, a waiting prompt or the idle drawing. After the set number of steps it closes what still
 * waits, undoes everything, compares the drawing with its dump from the start, redoes as much and
 * compares again. A step acts only when the driver runs it, and some steps change the phase, so
 * each must be run before the next is asked for.
 */
#include "monkey/RandomSteps.h"

#include "app/CTessarIVApp.h"
#include "app/CTessarIVDoc.h"
#include "app/console/CCommandPrompt.h"
#include "drawing/database/OdDbDatabase.h"
#include "drawing/database/OdDbEntity.h"
#include "drawing/database/layouts/LayoutManager.h"
#include "drawing/database/tables/OdDbBlockTableRecord.h"
#include "drive/StepError.h"
#include "drive/Steps.h"
#include "drive/Widgets.h"
#include "monkey/DrawingDump.h"
#include "toolkit/propertygrid/PropertyGrid.h"
#include "toolkit/propertygrid/PropertyGridItem.h"
#include "ui/CMainFrame.h"
#include "ui/CommandId.h"
#include "ui/layers/CLayerView.h"
#include "ui/properties/CTsProprieteView.h"
#include "view/CTessarIVView.h"
#include "view/tabs/CTsTabCtrl.h"
#include "view/tabs/LayoutTabs.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>

namespace {

/// The commands that need no outside file and no network, and how often each is started.
struct CommandUse {
    const char* name;
    int weight;
};

// The weights are relative: command() adds them up and draws below the total, so "_LINE" comes up
// about six times as often as an entry of weight 1. A new entry needs no other change, but makes
// all others a little rarer.
const CommandUse kCommands[]{
    // Drawing and editing, which the steps are mostly about.
    {"_LINE", 6},
    {"_POLYLINE", 5},
    {"_CIRCLE", 5},
    {"_ARC", 4},
    {"_RECTANGLE", 3},
    {"_RECTANGLEINCLINE", 1},
    {"_XLINE", 1},
    {"_TEXT", 3},
    {"_HATCH", 3},
    {"_BOUNDARY", 2},
    {"_WIPEOUT", 1},
    {"_WIPEOUTFRAME", 1},
    {"_INSERT", 1},
    {"_MOVE", 4},
    {"_COPY", 4},
    {"_ROTATE", 3},
    {"_SCALE", 3},
    {"_MIRROR", 3},
    {"_ERASE", 4},
    {"_EXPLODE", 3},
    {"_FILLET", 3},
    {"_CHAMFER", 2},
    {"_PURGEBLOCK", 1},
    // Solids.
    {"_3DBOX", 1},
    {"_3DSPHERE", 1},
    {"_3DCYLINDER", 1},
    {"_3DCONE", 1},
    {"_3DTRUNCATEDCONE", 1},
    {"_BODY", 1},
    {"_BODYEXTRUSION", 1},
    // Dimensions and styles.
    {"_ALIGNEDDIMENSION", 2},
    {"_ROTATEDDIMENSION", 1},
    {"_2LINEANGULARDIMENSION", 1},
    {"_ARCDIMENSION", 1},
    {"_DIAMETRICDIMENSION", 1},
    {"_LINEAIREDIAMETRICDIMENSION", 1},
    {"_RADIALDIMENSION", 1},
    {"_TEXTSTYLE", 1},
    {"_DIMSTYLEMANAGER", 1},
    // The view.
    {"_ZOOM", 2},
    {"_FRONT", 1},
    {"_BACK", 1},
    {"_BACKGROUND", 1},
    {"_MULTIVIEW", 1},
    {"_VIEWPORT", 1},
    {"_UCS", 1},
    {"_ISOLATE", 1},
    {"_HIDE", 1},
    {"_UNISOLATE", 1},
    {"_ID", 1},
    {"_DIST", 1},
    // Roofs, panels and their site.
    {"_TSSOLARTOITURERECTANGLE", 1},
    {"_TSSOLARTOITUREPOLYGONE", 1},
    {"_TSSOLARTOITURE", 1},
    {"_TSSOLARSECURITY", 1},
    {"_TSSOLARSECURITERECTANGLE", 1},
    {"_TSSOLARBATIMENT", 1},
    {"_TSSOLARBATIMENTPOLYGONE", 1},
    {"_TSSOLARSILO", 1},
    {"_TSSOLARARBRE", 1},
    {"_TSSOLARCALEPINAGE", 1},
    {"_TSSOLARCALEPINAGEERASE", 1},
    {"_TSSOLARCALEPINAGENUMEROTE", 1},
    {"_TSSOLARCALEPINAGEBOM", 1},
    {"_TSSOLARSTRINGPARCOURS", 1},
    {"_TSSOLAR2D", 1},
    {"_TSSOLAR3D", 1},
    {"_SHADOW", 1},
    // Terrain.
    {"_MNTTRIANGULE", 1},
    {"_MNTCALCISO", 1},
    {"_MNTCOLOR", 1},
    {"_MNTCOLORSETUP", 1},
    {"_MNTPARAMETERS", 1},
    {"_MNTTEXTS", 1},
    {"_MNTTSUBDIVISIONUP", 1},
    {"_MNTTSUBDIVISIONRESET", 1},
    // Ground works.
    {"_BRENVIKFAN", 1},
    {"_BRENVIKFANS", 1},
    {"_BRENVIKFANSCUTVIEW", 1},
    {"_BRENVIKFANSVIEW", 1},
    {"_BRENVIKFREEZELAYERS", 1},
    {"_BRENVIKPROJECTINFO", 1},
};

// Plain values mixed with borders: zero and negative zero, negatives, a whole turn, a very small
// and a large number. Points, prompts, dialog fields and properties all draw from this list.
const char* const kNumbers[]{"0",  "1",   "2",   "5",     "10",  "45",   "90",      "180", "360",
                             "-1", "-90", "0.5", "0.001", "100", "1000", "3.14159", "1e6", "-0"};

/// Answers that no prompt should take, or only with care.
const char* const kBadAnswers[]{"abc",
                                "1,2,3,4",
                                "nan",
                                "nan,nan",
                                "inf",
                                "1e400",
                                "-1e308,1e308",
                                ",",
                                "@",
                                "@,",
                                "1,,2",
                                "'",
                                "\"",
                                "%%c",
                                "\\P",
                                "{\\H2;x}",
                                "_",
                                "-",
                                "0,0,0,0",
                                "é",
                                "1e-320",
                                "999999999999,1",
                                "@0<0",
                                "<45",
                                "*",
                                "?"};

/// Words for a prompt that shows no keywords: texts, names, and keywords of other commands.
const char* const kWords[]{"A",     "C",    "U",   "R",   "O",   "N",     "E",        "P", "T",
                           "Close", "Undo", "Oui", "Non", "Mur", "Texte", "Été 2026", "x", "0"};

const char* const kCellGestures[]{"", "", "Double", "Right", "Ctrl"};

/// Among the pending lines, the edit of a property of what the line before selected.
const QString kPropertyEdit = "(property)";

/// Steps in one dialog before it is given up.
constexpr int kMaxStepsInDialog = 12;
/// Cancels to back out of what still waits at the end.
constexpr int kMaxUnwinds = 400;
/// At most this many other drawings are open at once.
constexpr int kMaxOtherDrawings = 2;

// Throws instead of returning null, so callers may use the reference at once. When it throws while
// a step is still being chosen, the catch in line() does not apply, as that covers only the
// running of a step.
CTessarIVDoc& activeDocument()
{
    if (!theApp().activeDocument())
        throw StepError{"no drawing is open"};
    return *theApp().activeDocument();
}

/// A command's prompt, or one of the view's own, such as the second corner of a window selection.
bool isPromptWaiting()
{
    // Looks through all open drawings, since a prompt may still wait in one that is not in front.
    // A drawing without a view counts only by its running command.
    return std::ranges::any_of(theApp().documents(), [](const CTessarIVDoc* document) {
        return document->isCommandRunning() || (document->view() && document->view()->isWaitingForInput());
    });
}

/// The keywords of the prompt that waits, from its "[First/Second]".
QStringList promptKeywords()
{
    // A prompt text such as "Next point [Close/Undo]" gives "Close" and "Undo". The first field
    // with brackets decides; without one the list is empty and keyword() takes one of kWords
    // instead.
    static const QRegularExpression options(R"(\[([^\]]+)\])");
    for (const QLineEdit* edit : theApp().commandPrompt()->findChildren<QLineEdit*>()) {
        const QRegularExpressionMatch match = options.match(edit->text());
        if (match.hasMatch())
            return match.captured(1).split('/', Qt::SkipEmptyParts);
    }
    return {};
}

// The search goes through all levels below the parent, so it also finds the line edit inside a
// spin box. Hidden and disabled widgets are left out, as a person could not use them.
template <class Widget>
QList<Widget*> usable(const QWidget& parent)
{
    QList<Widget*> widgets = parent.findChildren<Widget*>();
    widgets.removeIf([](const Widget* widget) { return !widget->isVisible() || !widget->isEnabled(); });
    return widgets;
}

// Null while the pane holds no grid; callers have to check.
PropertyGrid* propertyGrid()
{
    return theApp().mainFrame()->propertiesPane().findChild<PropertyGrid*>();
}

/// Of the properties pane, which shows the selection.
std::vector<PropertyGridItem*> editableRows()
{
    const PropertyGrid* grid = propertyGrid();
    if (!grid)
        return {};
    std::vector<PropertyGridItem*> rows;
    // Groups are not offered themselves, but their children are visited, so a row at any depth is
    // found. A std::function is used because the lambda has to call itself.
    std::function<void(PropertyGridItem&)> collect = [&](PropertyGridItem& item) {
        // A row that takes no typed text still counts when it has options to choose from.
        if (!item.isGroup() && !item.isDisabled() && (item.allowsEdit() || !item.options().isEmpty()))
            rows.push_back(&item);
        for (int index = 0; index < item.childCount(); ++index)
            collect(item.subItem(index));
    };
    for (int index = 0; index < grid->GetPropertyCount(); ++index)
        collect(grid->GetProperty(index));
    return rows;
}

} // namespace

// The seed is read from m_options because the parameter has been moved from by then. Members are
// initialised in the order of their declaration, so m_options has to be declared before m_random.
// The same seed gives the same sequence of draws.
RandomSteps::RandomSteps(ScenarioDriver& driver, RandomRunOptions options)
    : m_driver(driver), m_options(std::move(options)), m_random(m_options.seed)
{}

// Returns one step, or nothing once the phase is Done, which ends the run. The phases follow one
// another, except that undoing() may go back to Unwinding when something waits again.
std::optional<ScenarioDriver::Step> RandomSteps::operator()()
{
    switch (m_phase) {
    case Phase::Opening:
        return opening();
    case Phase::Stepping:
        // Counts the steps handed out, whether or not the program accepted them. The call that
        // finds the count reached goes straight on to unwinding, so it still returns a step.
        if (m_stepNumber < m_options.stepCount)
            return randomStep();
        m_phase = Phase::Unwinding;
        m_pending.clear();
        [[fallthrough]];
    case Phase::Unwinding:
        return unwinding();
    case Phase::Undoing:
        return undoing();
    case Phase::Redoing:
        return redoing();
    case Phase::Done:
        break;
    }
    return std::nullopt;
}

// Each call moves on by one: open the drawing, show the panes, then record the starting state. The
// last one needs the drawing that the first has opened.
RandomSteps::Step RandomSteps::opening()
{
    switch (m_openingStep++) {
    case 0:
        // Not a random step: a run that cannot open its drawing fails.
        return QString(m_options.path.isEmpty() ? "new" : "open " + m_options.path);
    case 1:
        // layerCell() and property() work in these panes. A pane that is already visible gets no
        // command.
        return action("the panes", [] {
            CMainFrame& frame = *theApp().mainFrame();
            if (!frame.propertiesPane().isVisible())
                frame.RouteCommand(ID_VIEW_PROPERTIES);
            if (!frame.layersPane().isVisible())
                frame.RouteCommand(ID_CALQUES_PROPVIEW);
        });
    default:
        return action("the first drawing", [this] {
            m_main = &activeDocument();
            // undoing() goes back until nothing is left to undo. With older changes in the history
            // it would pass the state stored in m_first, and the comparison would mean nothing.
            if (m_main->database().hasUndo())
                throw StepError{"the drawing has changes to undo as soon as it is opened"};
            m_first = canonicalDump(m_main->database());
            // Set inside the action, after the dump: if the check above throws, the phase stays
            // Opening and no random step begins.
            m_phase = Phase::Stepping;
        });
    }
}

// Looks at what takes the input first: a popup, then a modal dialog, then a queued follow-up, then
// the drawing. The popup comes before the dialog because it can be open on top of one.
RandomSteps::Step RandomSteps::randomStep()
{
    ++m_stepNumber;
    if (QApplication::activePopupWidget()) {
        // Queued lines count on the state that the step before was to leave. A menu or dialog in
        // between breaks that, so they are dropped here and for a dialog below.
        m_pending.clear();
        return inMenu();
    }
    if (QWidget* dialog = QApplication::activeModalWidget()) {
        m_pending.clear();
        return inDialog(*dialog);
    }
    // Reached only when neither a menu nor a dialog is open. A menu opened from a dialog therefore
    // does not restart the count, nor does a dialog that follows another directly.
    m_stepsInDialog = 0;
    if (!m_pending.empty()) {
        // A copy, because pop_front() destroys the element.
        const QString text = m_pending.front();
        m_pending.pop_front();
        // Unless the click before has selected nothing.
        if (text == kPropertyEdit)
            return editableRows().empty() ? inDrawing() : property();
        // The first drawing stays open, whatever came to the front meanwhile.
        if (text != "close" || &activeDocument() != m_main)
            return line(text);
    }
    return inDrawing();
}

RandomSteps::Step RandomSteps::inMenu()
{
    // A popup that is no QMenu, such as the list of a combo box, leaves `menu` null and the items
    // empty, and is closed with Escape.
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QList<QAction*> items;
    if (menu) {
        items = menu->actions();
        // Entries that open a submenu are left out too, so Return on a chosen item triggers it and
        // does not just open another level.
        items.removeIf([](const QAction* item) { return item->isSeparator() || !item->isEnabled() || item->menu(); });
    }
    if (items.isEmpty() || chance(0.4))
        return line("key Esc");
    QAction* item = pick(items);
    return action("menu " + item->text(), [menu, item] {
        menu->setActiveAction(item);
        QTest::keyClick(menu, Qt::Key_Return);
    });
}

// Message boxes and file dialogs are dealt with first and do not count as steps in a dialog. In
// others one widget is worked per call, and the dialog stays open for the next call unless that
// widget closes it.
RandomSteps::Step RandomSteps::inDialog(QWidget& dialog)
{
    if (auto* box = qobject_cast<QMessageBox*>(&dialog)) {
        // A question that offers "No" is the one about saving, or one whose "No" loses nothing.
        QAbstractButton* button = box->button(QMessageBox::No);
        // Without a "No" button, and otherwise one time in ten, any button of the box may be
        // pressed.
        if (!button || chance(0.1))
            button = pick(box->buttons());
        return action("answer " + button->text(), [button] { button->click(); });
    }
    // Cancelled every time, so that no file is opened or written under a random name.
    if (auto* files = qobject_cast<QFileDialog*>(&dialog))
        return action("cancel the file dialog", [files] { files->reject(); });
    // The count goes up on each visit: visits 1 to 12 may do something, and the 13th sends Escape
    // whatever the dice say. Before that, three visits in ten leave as well.
    if (++m_stepsInDialog > kMaxStepsInDialog || chance(0.3))
        return line("key Esc");

    const QPointer<QWidget> window = &dialog;
    // Tried apart from the random button below, so that dialogs are accepted often enough for
    // their values to reach the drawing. Without an accept button the code goes on to the choice
    // below.
    if (chance(0.2)) {
        for (QDialogButtonBox* buttons : usable<QDialogButtonBox>(dialog)) {
            for (QAbstractButton* button : buttons->buttons()) {
                if (buttons->buttonRole(button) == QDialogButtonBox::AcceptRole)
                    return action("accept " + button->text(), [button] { button->click(); });
            }
        }
    }

    // Five equal draws for four kinds of widget. The fifth, and a draw whose kind the dialog does
    // not have, end in Escape at the bottom; no other kind is tried in its place.
    switch (uniform(5)) {
    case 0:
        if (const auto edits = usable<QLineEdit>(dialog); !edits.isEmpty()) {
            QLineEdit* edit = pick(edits);
            const QString value = chance(0.7) ? pick(kNumbers) : pick(kBadAnswers);
            return action("type " + value + " in " + edit->objectName(), [edit, value] {
                // The first character typed then replaces the old text instead of being added to
                // it.
                edit->selectAll();
                // As text, since the keys of the test library know no accented letters.
                for (const QChar character : value) {
                    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, character);
                    QApplication::sendEvent(edit, &press);
                }
                // Tab moves on from the field as a person would; a QLineEdit that loses the focus
                // reports that its editing is finished.
                QTest::keyClick(edit, Qt::Key_Tab);
            });
        }
        break;
    case 1:
        if (const auto lists = usable<QComboBox>(dialog); !lists.isEmpty()) {
            QComboBox* list = pick(lists);
            if (list->count() > 0) {
                const int index = uniform(list->count());
                // This sends the combo box's currentIndexChanged, but not activated, which Qt
                // keeps for a choice by the user. Drawing the current index again changes nothing.
                return action("choose " + list->itemText(index) + " in " + list->objectName(),
                              [list, index] { list->setCurrentIndex(index); });
            }
        }
        break;
    case 2: {
        QList<QAbstractButton*> toggles;
        for (QAbstractButton* button : usable<QAbstractButton>(dialog)) {
            if (qobject_cast<QCheckBox*>(button) || qobject_cast<QRadioButton*>(button))
                toggles.append(button);
        }
        if (!toggles.isEmpty()) {
            QAbstractButton* toggle = pick(toggles);
            return action("toggle " + toggle->text(), [toggle] { toggle->click(); });
        }
        break;
    }
    case 3:
        // The buttons of a dialog's button box are push buttons too, so this can also accept or
        // cancel the dialog.
        if (const auto buttons = usable<QPushButton>(dialog); !buttons.isEmpty()) {
            QPushButton* button = pick(buttons);
            return action("press " + button->text(), [button] { button->click(); });
        }
        break;
    default:
        break;
    }
    return line("key Esc");
}

// Makes a weighted choice between the kinds of step, with one set of weights for an idle program
// and another for a waiting prompt. A weight of 0 rules a kind out: points and numbers are typed
// only into a prompt, and grips are taken only without one.
RandomSteps::Step RandomSteps::inDrawing()
{
    using Make = Step (RandomSteps::*)();
    struct Kind {
        int idleWeight;
        int promptWeight;
        Make make;
    };
    static const Kind kinds[]{
        {22, 2, &RandomSteps::command}, {0, 14, &RandomSteps::typedPoint},  {0, 7, &RandomSteps::typedNumber},
        {1, 9, &RandomSteps::keyword},  {1, 3, &RandomSteps::badAnswer},    {15, 24, &RandomSteps::mouse},
        {7, 0, &RandomSteps::grip},     {3, 0, &RandomSteps::layerCell},    {5, 0, &RandomSteps::property},
        {3, 1, &RandomSteps::layout},   {3, 1, &RandomSteps::otherDrawing},
    };
    // A command that is cancelled is undone, so Escape is rarer than Enter in a prompt.
    static const Kind enter{3, 12, nullptr};
    // These four are plain keys and have no `make`, so they are told apart by address and returned
    // before the member call at the end.
    static const Kind escape{3, 2, nullptr};
    static const Kind undo{3, 1, nullptr};
    static const Kind redo{2, 0, nullptr};

    const bool isInPrompt = isPromptWaiting();
    const auto weightOf = [&](const Kind& kind) { return isInPrompt ? kind.promptWeight : kind.idleWeight; };
    std::vector<std::pair<const Kind*, int>> weights;
    for (const Kind* kind : {&enter, &escape, &undo, &redo})
        weights.emplace_back(kind, weightOf(*kind));
    for (const Kind& kind : kinds)
        weights.emplace_back(&kind, weightOf(kind));

    int total = 0;
    for (const auto& [kind, weight] : weights)
        total += weight;
    // The weights lie end to end, and the draw is reduced by each one it passes. When idle, a draw
    // of 20 passes Enter (3), Escape (3), undo (3) and redo (2), which leaves 9; that is below 22,
    // so a command is started.
    int chosen = uniform(total);
    const Kind* kind = weights.back().first;
    for (const auto& [one, weight] : weights) {
        if (chosen < weight) {
            kind = one;
            break;
        }
        chosen -= weight;
    }

    if (kind == &enter)
        return line("type");
    if (kind == &escape)
        return line("key Esc");
    if (kind == &undo)
        return line("key Ctrl+Z");
    if (kind == &redo)
        return line("key Ctrl+Y");
    return (this->*kind->make)();
}

RandomSteps::Step RandomSteps::command()
{
    int total = 0;
    for (const CommandUse& use : kCommands)
        total += use.weight;
    // A draw of 8 passes "_LINE" (6) and leaves 2, which is below 5, so "_POLYLINE" is typed. With
    // a draw below the total the loop returns, and the line after it is not reached.
    int chosen = uniform(total);
    for (const CommandUse& use : kCommands) {
        if (chosen < use.weight)
            return line(QString("type ") + use.name);
        chosen -= use.weight;
    }
    return line("type _LINE");
}

RandomSteps::Step RandomSteps::typedPoint()
{
    const OdGePoint3d point = randomPoint();
    // One draw in six each for a relative point "@x,y", a polar one "@distance<angle" and a point
    // with a further coordinate. The other three give the plain point.
    switch (uniform(6)) {
    case 0:
        return line(QString("type @%1,%2").arg(pick(kNumbers), pick(kNumbers)));
    case 1:
        return line(QString("type @%1<%2").arg(pick(kNumbers), pick(kNumbers)));
    case 2:
        return line("type " + pointText(point) + ',' + pick(kNumbers));
    default:
        return line("type " + pointText(point));
    }
}

RandomSteps::Step RandomSteps::typedNumber()
{
    // Three in ten are any real number from -50 to 500 with six significant digits, so 123.456789
    // is typed as "123.457". The rest come from the fixed list.
    if (chance(0.3))
        return line("type " + QString::number(std::uniform_real_distribution<double>(-50, 500)(m_random), 'g', 6));
    return line(QString("type ") + pick(kNumbers));
}

RandomSteps::Step RandomSteps::keyword()
{
    const QStringList keywords = promptKeywords();
    // Now and then a word is typed that the prompt does not offer, even when it shows keywords.
    if (keywords.isEmpty() || chance(0.15))
        return line(QString("type ") + pick(kWords));
    const QString keyword = pick(keywords);
    // A keyword may be typed whole or by its first letters.
    return line("type " + (chance(0.5) ? keyword : keyword.left(1 + uniform(int(keyword.size())))));
}

RandomSteps::Step RandomSteps::badAnswer()
{
    return line(QString("type ") + pick(kBadAnswers));
}

RandomSteps::Step RandomSteps::mouse()
{
    const QString point = pointText(randomPoint());
    // Out of 100 draws, 50 are clicks, 18 drags, 10 moves, 6 double clicks, 6 right clicks, 5
    // turns of the wheel and 5 clicks with Shift or Ctrl. The wheel turns by -2 to 2, and 0 can
    // occur.
    const int gesture = uniform(100);
    if (gesture < 50)
        return line("click " + point);
    if (gesture < 68)
        return line("drag " + point + ' ' + pointText(randomPoint()));
    if (gesture < 78)
        return line("move " + point);
    if (gesture < 84)
        return line("doubleclick " + point);
    if (gesture < 90)
        return line("click " + point + " Right");
    if (gesture < 95)
        return line("wheel " + point + ' ' + QString::number(uniform(5) - 2));
    return line("click " + point + (chance(0.5) ? " Shift" : " Ctrl"));
}

// Takes two steps: the click is returned now, and the drag waits in m_pending for the next call.
// Without a grip to take, it becomes an ordinary mouse step.
RandomSteps::Step RandomSteps::grip()
{
    const std::optional<OdGePoint3d> grip = randomGrip();
    if (!grip)
        return mouse();
    // A click on a grip selects its entity; a drag from it then moves the grip.
    const QString at = pointText(*grip);
    m_pending.push_back("drag " + at + ' ' + pointText(randomPoint()));
    return line("click " + at);
}

RandomSteps::Step RandomSteps::layerCell()
{
    const auto lists = theApp().mainFrame()->layersPane().findChildren<QAbstractItemView*>("layers");
    // Random clicks may have hidden the pane. This step then only brings it back, and a later one
    // can work in it.
    if (lists.isEmpty() || !lists.front()->isVisible())
        return line("ribbon Affichage > Panneaux > Calques");
    const QAbstractItemModel& model = *lists.front()->model();
    if (chance(0.2) || model.rowCount() == 0) {
        const auto buttons = usable<QAbstractButton>(theApp().mainFrame()->layersPane());
        if (!buttons.isEmpty()) {
            QAbstractButton* button = pick(buttons);
            // A button that shows only a picture has no text, so the log names it by its tooltip.
            const QString name = button->text().isEmpty() ? button->toolTip() : button->text();
            return action("press " + name, [button] { button->click(); });
        }
    }
    const int row = uniform(model.rowCount());
    const int column = uniform(model.columnCount());
    // A row is named by a text of its own; some columns show only a picture.
    QString name;
    // Takes the first text in the row, whatever its column: cells "", "Mur", "7" give "Mur". The
    // cell to click may be in another column and is found by its title.
    for (int other = 0; name.isEmpty() && other < model.columnCount(); ++other)
        name = model.index(row, other).data().toString();
    const QString title = model.headerData(column, Qt::Horizontal).toString();
    const QString gesture = pick(kCellGestures);
    return line(QString("cell layers > %1 > %2").arg(name, title) + (gesture.isEmpty() ? "" : " > " + gesture));
}

// With nothing editable shown, it clicks a grip and queues the edit. randomStep() calls back here
// only if that click has brought up rows, so a click that selects nothing cannot queue further
// clicks without end.
RandomSteps::Step RandomSteps::property()
{
    const std::vector<PropertyGridItem*> rows = editableRows();
    if (rows.empty()) {
        // Select something first, then edit it.
        const std::optional<OdGePoint3d> grip = randomGrip();
        if (!grip)
            return mouse();
        m_pending.push_back(kPropertyEdit);
        return line("click " + pointText(*grip));
    }
    PropertyGridItem* row = pick(rows);
    const QStringList options = row->options();
    QString value;
    // A row with options gets one of them in four cases out of five. Otherwise it gets a free
    // value like any other row, which it may refuse.
    if (!options.isEmpty() && chance(0.8))
        value = pick(options);
    else
        value = chance(0.8) ? pick(kNumbers) : pick(kBadAnswers);
    const QString name = row->name();
    // The step keeps the row's name and a guarded pointer to the grid, not the row itself, and
    // looks the row up when it runs. A row that is gone or disabled by then is passed over; a
    // value that is not taken is only logged.
    return action("property " + name + " = " + value, [this, grid = QPointer(propertyGrid()), name, value] {
        PropertyGridItem* item = grid ? grid->FindItem(name) : nullptr;
        if (item && !item->isDisabled() && !item->enter(value))
            m_driver.print("refused: " + name + " takes no " + value);
    });
}

RandomSteps::Step RandomSteps::layout()
{
    auto* tabs = activeDocument().view()->layoutTabs().strip().findChild<CTsTabCtrl*>();
    // With a single tab there is nothing to switch to.
    if (!tabs || tabs->count() < 2)
        return mouse();
    const int index = uniform(tabs->count());
    if (chance(0.2)) {
        return action("the menu of tab " + tabs->tabText(index), [tabs = QPointer(tabs), index] {
            if (!tabs)
                return;
            const QPoint position = tabs->tabRect(index).center();
            QContextMenuEvent event(QContextMenuEvent::Mouse, position, tabs->mapToGlobal(position));
            QApplication::sendEvent(tabs, &event);
        });
    }
    return action("tab " + tabs->tabText(index), [tabs = QPointer(tabs), index] {
        if (tabs)
            QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(index).center());
    });
}

// Opens, brings forward or closes drawings beside the first one. A new one is made only while
// fewer than two others are open, so the number stays within kMaxOtherDrawings.
RandomSteps::Step RandomSteps::otherDrawing()
{
    std::vector<CTessarIVDoc*> others = theApp().documents();
    std::erase(others, m_main.data());
    if (others.size() < kMaxOtherDrawings && chance(0.3))
        return line("new");
    if (others.empty())
        return line("new");

    const CTessarIVDoc* other = pick(others);
    // When another drawing is in front, half of these steps go back to the first, which the final
    // comparison is about.
    if (&activeDocument() != m_main && chance(0.5))
        other = m_main;
    // The close is queued behind the switch, so it meets the drawing that the switch has brought
    // to the front. randomStep() drops it if the first drawing is in front by then.
    if (other != m_main && chance(0.3))
        m_pending.push_back("close");
    return line("window " + other->GetTitle());
}

// Closes one layer per call, from the popup inwards, until nothing waits, and then hands over to
// undoing(). The count is not reset when undoing() comes back here, so kMaxUnwinds holds for the
// whole run.
RandomSteps::Step RandomSteps::unwinding()
{
    if (++m_unwindCount > kMaxUnwinds)
        throw StepError{"the program does not come back from what waits"};
    if (QApplication::activePopupWidget())
        return line("key Esc");
    if (QWidget* dialog = QApplication::activeModalWidget()) {
        if (auto* box = qobject_cast<QMessageBox*>(dialog)) {
            // "No" comes first, as it leaves a question about saving without writing a file; then
            // "Cancel", then whatever button there is.
            QAbstractButton* button = box->button(QMessageBox::No)       ? box->button(QMessageBox::No)
                                      : box->button(QMessageBox::Cancel) ? box->button(QMessageBox::Cancel)
                                                                         : box->buttons().front();
            return action("answer " + button->text(), [button] { button->click(); });
        }
        return action("close " + dialog->windowTitle(), [dialog = QPointer(dialog)] {
            if (auto* window = qobject_cast<QDialog*>(dialog.data()))
                window->reject();
            else if (dialog)
                dialog->close();
        });
    }
    // The prompts of several drawings may wait inside each other, and only the innermost can end first.
    if (isPromptWaiting()) {
        // Several calls may be needed: each Escape round lets the innermost prompt end, and the
        // next call looks again.
        return action("escape in every drawing", [] {
            for (CTessarIVDoc* document : theApp().documents())
                document->view()->OnEscape();
        });
    }
    // m_main becomes null when its document is destroyed; there is then nothing left to compare.
    if (!m_main)
        throw StepError{"the first drawing has been closed"};
    m_phase = Phase::Undoing;
    return line("window " + m_main->GetTitle());
}

RandomSteps::Step RandomSteps::undoing()
{
    if (!m_main)
        throw StepError{"the first drawing has been closed"};
    // Checked before every undo, as an earlier step may have opened something. The phase goes back
    // and a step of unwinding() is returned at once, so this call is not lost.
    if (QApplication::activeModalWidget() || QApplication::activePopupWidget() || isPromptWaiting()) {
        m_phase = Phase::Unwinding;
        return unwinding();
    }
    // An empty m_last marks the first visit. The dump is taken once, before the first undo, and
    // kept when the run passes through Unwinding again; otherwise redoing() would compare with a
    // half undone drawing.
    if (m_last.isEmpty()) {
        m_last = canonicalDump(m_main->database());
        return line("count");
    }
    if (m_main->database().hasUndo()) {
        // One step may leave more than one entry in the history, hence the wide limit: a run of
        // 200 steps may undo 500 times, and one more fails the run.
        if (++m_undoCount > 2 * m_options.stepCount + 100)
            throw StepError{"undo does not come to an end"};
        return action("undo", [this] { m_main->OnEditUndo(); });
    }
    m_phase = Phase::Redoing;
    return action("compare", [this] {
        m_difference = dumpDifference(m_first, canonicalDump(m_main->database()));
        m_driver.print(QString("undone: %1 steps; %2")
                           .arg(m_undoCount)
                           .arg(m_difference.isEmpty() ? "the drawing is as it was opened" : m_difference));
    });
}

RandomSteps::Step RandomSteps::redoing()
{
    // As many as were undone: what the steps had undone themselves stays undone.
    if (m_redoCount < m_undoCount) {
        // A redo list that is shorter than the undos made fails the run, since the drawing cannot
        // get back to m_last.
        if (!m_main->database().hasRedo())
            throw StepError{QString("nothing to redo after %1 of %2 steps").arg(m_redoCount).arg(m_undoCount)};
        ++m_redoCount;
        return action("redo", [this] { m_main->OnEditRedo(); });
    }
    m_phase = Phase::Done;
    return action("compare", [this] {
        m_redoDifference = dumpDifference(m_last, canonicalDump(m_main->database()));
        m_driver.print(
            QString("redone: %1 steps; %2")
                .arg(m_redoCount)
                .arg(m_redoDifference.isEmpty() ? "the drawing is as it was before the undo" : m_redoDifference));
    });
}

// Wraps a line of the scenario language. A refusal is a normal outcome for a random step, so a
// StepError is logged and the run goes on, while one thrown by a plain action() is not caught
// here.
RandomSteps::Step RandomSteps::line(const QString& text)
{
    return action(text, [this, text] {
        try {
            doStep(m_driver, text);
        } catch (const StepError& error) {
            m_driver.print("refused: " + error.reason);
        }
    });
}

RandomSteps::Step RandomSteps::action(const QString& description, std::function<void()> run)
{
    // Worked out when the step is made, because the phase may have changed by the time it runs.
    // The log reads "step 12: click 5,5" for random steps and "then: undo" after them.
    const QString prefix = m_phase == Phase::Stepping ? QString("step %1: ").arg(m_stepNumber) : QString("then: ");
    // The step refers to this object, which has to stay in place until the step has run. The text
    // is printed first, so a step that hangs or crashes is the last one in the log.
    return [this, text = prefix + description, run = std::move(run)] {
        m_driver.print(text);
        run();
    };
}

OdGePoint3d RandomSteps::randomPoint()
{
    // Four points in ten fall on a grip if one is found, so that commands meet existing entities
    // and not just empty space.
    if (chance(0.4)) {
        if (const std::optional<OdGePoint3d> grip = randomGrip())
            return *grip;
    }
    // A pixel of the view, on the plane z = 0.
    const CTessarIVView& view = *activeDocument().view();
    // Where the origin and the two unit points land on the canvas gives the view's map of the
    // plane. With the origin at pixel (400, 300), X along (10, 0) and Y along (0, -10), pixel
    // (450, 250) has the offset (50, -50) and the determinant -100, which gives the point (5, 5).
    const QPointF origin = view.toCanvas({0, 0, 0});
    const QPointF alongX = view.toCanvas({1, 0, 0}) - origin;
    const QPointF alongY = view.toCanvas({0, 1, 0}) - origin;
    const double determinant = alongX.x() * alongY.y() - alongX.y() * alongY.x();
    const QPointF pixel(uniform(view.canvas().width()), uniform(view.canvas().height()));
    // Seen edge-on, as from the front, the plane shrinks to a line and the determinant to 0, so
    // the division below would fail. Whole coordinates from -100 to 99 are used instead. A NaN
    // would pass the size test, hence the separate check.
    if (!std::isfinite(determinant) || std::abs(determinant) < 1e-12)
        return {double(uniform(200) - 100), double(uniform(200) - 100), 0};
    const QPointF offset = pixel - origin;
    return {(offset.x() * alongY.y() - offset.y() * alongY.x()) / determinant,
            (alongX.x() * offset.y() - alongX.y() * offset.x()) / determinant, 0};
}

// Takes a grip of a random entity in the layout that is current in the active drawing. It is empty
// when the layout or its block cannot be opened, when the space has no entities, or when the one
// picked has no grips; no second entity is tried.
std::optional<OdGePoint3d> RandomSteps::randomGrip()
{
    const OdDbDatabase& database = activeDocument().database();
    const auto layout = currentLayoutId(database).open<OdDbLayout>();
    const auto space = layout ? layout->getBlockTableRecordId().open<OdDbBlockTableRecord>() : nullptr;
    const auto entities = space ? space->entities() : std::vector<OdSmartPtr<const OdDbEntity>>{};
    if (entities.empty())
        return std::nullopt;
    const OdGePoint3dArray grips = pick(entities)->getGripPoints();
    if (grips.empty())
        return std::nullopt;
    return pick(grips);
}

QString RandomSteps::pointText(const OdGePoint3d& point) const
{
    // QString::number writes a decimal point in every locale, so the comma is free to separate
    // coordinates. A z of exactly 0 is left out: (5, 5, 0) becomes "5,5" and (1.5, 2, 3) becomes
    // "1.5,2,3".
    const auto number = [](double value) { return QString::number(value, 'g', 12); };
    return number(point.x) + ',' + number(point.y) + (point.z == 0 ? QString() : ',' + number(point.z));
}
