/*
 * Turns a scenario line into calls on the program. doStep() splits off the name, finds its
 * function in kSteps and passes on the rest of the line, which each function parses for itself. A
 * function does its first action at once and hands later ones to the driver, so that the program
 * can react in between; whatever cannot be done is thrown as StepError. Steps that act on a
 * drawing or the main window mostly refuse to run under a modal dialog, whereas those for keys and
 * widgets go to whatever window is on top.
 */
#include "drive/Steps.h"

#include "app/CTessarIVApp.h"
#include "app/CTessarIVDoc.h"
#include "app/document/CChildFrame.h"
#include "drawing/database/OdDbDatabase.h"
#include "drawing/database/files/WholeFile.h"
#include "drawing/database/tables/OdDbBlockTableRecord.h"
#include "drive/ScenarioDriver.h"
#include "drive/StepError.h"
#include "drive/Widgets.h"
#include "toolkit/controls/CTsCaptionBar.h"
#include "toolkit/ribbon/RibbonBar.h"
#include "toolkit/settings/SettingsSection.h"
#include "ui/CMainFrame.h"
#include "view/CTessarIVView.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QTest>

namespace {

// What follows the name of a step

/// The first word, or what stands between double quotes, and the rest.
std::pair<QString, QString> splitFirst(const QString& text)
{
    // The (?| group gives both alternatives the number 1, so captured(2) is the rest either way.
    // One blank after the first word is dropped and further ones stay: "type  x" gives "type" and
    // " x", while "\"a b\" c" gives "a b" and "c".
    static const QRegularExpression form(R"re(^\s*(?|"([^"]*)"|(\S*))\s?(.*)$)re");
    const QRegularExpressionMatch match = form.match(text);
    return {match.captured(1), match.captured(2)};
}

double numberIn(const QString& text)
{
    bool isNumber = false;
    const double number = text.toDouble(&isNumber);
    if (!isNumber)
        throw StepError{"not a number: " + text};
    return number;
}

OdGePoint3d pointIn(const QString& text)
{
    const QStringList parts = text.split(',');
    if (parts.size() < 2 || parts.size() > 3)
        throw StepError{"not a point: " + text};
    // A missing height counts as 0, so "10,20" is (10, 20, 0). An empty part, as in "10,", is not
    // a number and throws.
    return {numberIn(parts[0]), numberIn(parts[1]), numberIn(parts.value(2, "0"))};
}

QKeyCombination keyIn(const QString& text)
{
    const QKeySequence keys = QKeySequence::fromString(text, QKeySequence::PortableText);
    // A key sequence can hold several strokes in a row, such as "Ctrl+K, Ctrl+C". A step sends a
    // single one, so anything else is refused.
    if (keys.count() != 1 || keys[0].key() == Qt::Key_unknown)
        throw StepError{"not a key: " + text};
    return keys[0];
}

// What the steps work on

void requireNoDialog()
{
    if (const QWidget* dialog = QApplication::activeModalWidget())
        throw StepError{"a dialog is open: " + dialog->windowTitle()};
}

// Looks up the active drawing on each call, so an action that runs later gets the drawing that is
// active by then.
CTessarIVDoc& document()
{
    if (!theApp().activeDocument())
        throw StepError{"no drawing is open"};
    return *theApp().activeDocument();
}

std::vector<OdSmartPtr<const OdDbEntity>> modelSpaceEntities()
{
    return document().database().getModelSpaceId().safeOpen<OdDbBlockTableRecord>()->entities();
}

void route(CommandId id)
{
    requireNoDialog();
    if (!theApp().mainFrame()->RouteCommand(id))
        throw StepError{"the command is not available"};
}

// Files

void newDrawing(ScenarioDriver&, const QString&)
{
    route(ID_FILE_NEW);
}

// A template argument instead of a parameter, so that both forms fit the function pointer in
// StepKind.
template <bool recover>
void open(ScenarioDriver&, const QString& path)
{
    requireNoDialog();
    if (!theApp().OpenDocumentFile(path, recover))
        throw StepError{"cannot open " + path};
}

void close(ScenarioDriver&, const QString&)
{
    route(ID_FILE_CLOSE);
}

/// Brings a drawing's window to the front, as a click on it would.
void window(ScenarioDriver&, const QString& title)
{
    requireNoDialog();
    for (QMdiSubWindow* window : theApp().mainFrame()->mdiArea().subWindowList()) {
        auto* frame = qobject_cast<CChildFrame*>(window);
        if (frame && frame->document().GetTitle() == title)
            return theApp().mainFrame()->mdiArea().setActiveSubWindow(frame);
    }
    throw StepError{"no drawing " + title};
}

void save(ScenarioDriver& driver, const QString& argument)
{
    constexpr int kNewestDxf = 1;
    constexpr int kNewestDwg = 21;
    // The path is matched lazily, so a number after the last blank is taken as the format and the
    // path may hold blanks itself. "my plan.dwg 12" gives "my plan.dwg" and 12; "plan.dxf" has no
    // number and gets format 1.
    static const QRegularExpression form(R"(^(.*?)(?:\s+(\d+))?$)");
    const QRegularExpressionMatch match = form.match(argument);
    const QString path = match.captured(1);
    const int usualFormat = path.endsWith(".dxf", Qt::CaseInsensitive) ? kNewestDxf : kNewestDwg;
    const int format = match.hasCaptured(2) ? match.captured(2).toInt() : usualFormat;

    requireNoDialog();
    // A question with a Yes button that comes up while saving, such as one about replacing a file,
    // is answered without being printed.
    driver.setAnswerYes(true);
    // Has to be queued before OnFileSaveAs(), which does not return until its dialog is closed;
    // the action runs while the dialog waits. Formats count from 1 and the dialog's filters from
    // 0, so format 21 is filter 20.
    driver.then([=] { answerFileDialog(path, format - 1); });
    const bool isSaved = document().OnFileSaveAs();
    // If no question came, the Yes must not be left over for one that a later step raises.
    driver.setAnswerYes(false);
    if (!isSaved)
        throw StepError{"cannot save " + path};
}

void head(ScenarioDriver& driver, const QString& argument)
{
    const auto [count, path] = splitFirst(argument);
    // Latin-1 turns each byte into one character, so binary files can be read too. simplified()
    // makes line breaks into blanks, which keeps the output on one line.
    driver.print("head: " + QString::fromLatin1(readWholeFile(path).left(numberIn(count))).simplified());
}

void write(ScenarioDriver&, const QString& argument)
{
    auto [path, text] = splitFirst(argument);
    // A line of a scenario cannot hold a line break, so the two characters \n stand for one.
    writeWholeFile(path, text.replace("\\n", "\n").toUtf8());
}

void copy(ScenarioDriver&, const QString& argument)
{
    // The source needs quotes if it has blanks. The target is the rest of the line and is taken as
    // it stands, without quotes.
    const auto [from, to] = splitFirst(argument);
    writeWholeFile(to, readWholeFile(from));
}

// The keyboard

QWidget& keyboardTarget()
{
    QWidget& window = topWindow();
    // Without a window manager nothing else makes a window active, and shortcuts need that.
    if (!QApplication::activePopupWidget())
        QApplication::setActiveWindow(&window);
    // With the main window on top, keys go to the canvas of the active drawing, wherever the focus
    // was. In other windows the widget with the focus gets them, or the window itself if there is
    // none.
    if (&window == theApp().mainFrame() && theApp().activeDocument()) {
        QWidget& canvas = document().view()->canvas();
        canvas.setFocus();
        return canvas;
    }
    return window.focusWidget() ? *window.focusWidget() : window;
}

template <QTest::KeyAction action>
void key(ScenarioDriver&, const QString& name)
{
    const QKeyCombination keys = keyIn(name);
    // With Ctrl held, a key such as the C of Ctrl+C carries no text, so that a field does not take
    // it for a typed letter.
    const char character = keys.key() < Qt::Key_AsciiTilde && keys.keyboardModifiers() & Qt::ControlModifier
                               ? '\0'
                               : QTest::keyToAscii(keys.key());
    QTest::sendKeyEvent(action, &keyboardTarget(), keys.key(), character, keys.keyboardModifiers());
}

// Each character is an action of its own and looks up its target when its turn comes, because the
// character before may have opened a window or moved the focus. An empty text sends just Return.
void type(ScenarioDriver& driver, const QString& text)
{
    for (const QChar character : text) {
        driver.then([character] {
            // Key codes of letters are those of the capitals, so "a" goes out as Key_A with the
            // text "a".
            QTest::sendKeyEvent(QTest::Click, &keyboardTarget(), Qt::Key(character.toUpper().unicode()),
                                QString(character), Qt::NoModifier);
        });
    }
    driver.then([&driver] { key<QTest::Click>(driver, "Return"); });
}

// The mouse

/// "X,Y" or "X,Y,Z", then any of "Shift", "Ctrl", "Right" and "Middle".
struct MouseUse {
    // Splits just at blanks before a capital letter, so "10, 20 Ctrl Right" gives the point "10,
    // 20" and two words. Without "Right" or "Middle" the button keeps its initial value, the left
    // one.
    explicit MouseUse(const QString& argument)
    {
        static const QRegularExpression wordAfterBlank(R"(\s+(?=[A-Z]))");
        const QStringList words = argument.split(wordAfterBlank);
        point = pointIn(words.front());
        modifiers.setFlag(Qt::ShiftModifier, words.contains("Shift"));
        modifiers.setFlag(Qt::ControlModifier, words.contains("Ctrl"));
        button = words.contains("Right") ? Qt::RightButton : words.contains("Middle") ? Qt::MiddleButton : button;
    }

    // The point is in drawing coordinates and is converted at the moment of sending, so a view
    // that has moved since the step began is allowed for. held is the set of buttons that are down
    // during the event; a move has no button of its own, hence NoButton.
    void send(QEvent::Type type, Qt::MouseButtons held) const
    {
        const CTessarIVView& view = *document().view();
        const QPointF position = view.toCanvas(point);
        QMouseEvent event(type, position, view.canvas().mapToGlobal(position),
                          type == QEvent::MouseMove ? Qt::NoButton : button, held, modifiers);
        // Only an event that seems to come from the system sets the modifier keys that the program asks for.
        QSpontaneKeyEvent::setSpontaneous(&event);
        qApp->notify(&view.canvas(), &event);
    }

    /// The press may have opened a dialog or a menu, which then has the mouse.
    void release() const
    {
        if (theApp().activeDocument() && &topWindow() == theApp().mainFrame())
            send(QEvent::MouseButtonRelease, Qt::NoButton);
    }

    OdGePoint3d point;
    Qt::KeyboardModifiers modifiers;
    Qt::MouseButton button = Qt::LeftButton;
};

void move(ScenarioDriver&, const QString& argument)
{
    requireNoDialog();
    MouseUse(argument).send(QEvent::MouseMove, Qt::NoButton);
}

// The pointer moves first although the call stands last: move() sends its event at once, while the
// press and the release wait in the driver. The argument is parsed before anything is queued, so a
// bad one leaves no actions behind.
void click(ScenarioDriver& driver, const QString& argument)
{
    const MouseUse mouse(argument);
    driver.then([=] { mouse.send(QEvent::MouseButtonPress, mouse.button); });
    driver.then([=] { mouse.release(); });
    move(driver, argument);
}

// Gives the order in which Qt reports a double click: press, release, double click, release.
void doubleClick(ScenarioDriver& driver, const QString& argument)
{
    const MouseUse mouse(argument);
    click(driver, argument);
    driver.then([=] { mouse.send(QEvent::MouseButtonDblClick, mouse.button); });
    driver.then([=] { mouse.release(); });
}

// In "drag 0,0 100,50 Ctrl" the words after the end point hold for the whole drag, so the start is
// a copy of the end with another point. The start itself must have no blanks unless it is quoted.
void drag(ScenarioDriver& driver, const QString& argument)
{
    const auto [start, end] = splitFirst(argument);
    const MouseUse to(end);
    MouseUse from = to;
    from.point = pointIn(start);
    driver.then([=] { from.send(QEvent::MouseButtonPress, from.button); });
    // The button is passed as held, without which the move would look like one with no button
    // down.
    driver.then([=] { to.send(QEvent::MouseMove, to.button); });
    driver.then([=] { to.release(); });
    move(driver, start);
}

void wheel(ScenarioDriver&, const QString& argument)
{
    const auto [point, notches] = splitFirst(argument);
    requireNoDialog();
    const CTessarIVView& view = *document().view();
    const QPointF position = view.toCanvas(pointIn(point));
    // Qt counts 120 units to a notch, so "2" turns by 240 and "-0.5" by -60.
    const QPoint turn(0, qRound(numberIn(notches) * int(QWheelEvent::DefaultDeltasPerStep)));
    QWheelEvent event(position, view.canvas().mapToGlobal(position), {}, turn, {}, {}, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&view.canvas(), &event);
}

// Widgets

void ribbon(ScenarioDriver&, const QString& path)
{
    static const QRegularExpression separator(R"(\s*>\s*)");
    requireNoDialog();
    // Brings the enabled states up to date before isEnabled() is asked below.
    theApp().mainFrame()->UpdateCommandStates();
    QAction* action = nullptr;
    // A label may end in dots that the scenario leaves out. The path is tried as written first, so
    // an exact match wins over one with dots.
    for (const char* ellipsis : {"", "...", " ..."}) {
        if (!action)
            action = theApp().mainFrame()->ribbon().reveal((path + ellipsis).split(separator));
    }
    if (!action)
        throw StepError{"no ribbon element " + path};
    // trigger() does nothing on a disabled action, so without this check the step would seem to
    // have worked.
    if (!action->isEnabled())
        throw StepError{path + " is disabled"};
    action->trigger();
}

void file(ScenarioDriver&, const QString& path)
{
    answerFileDialog(path);
}

void press(ScenarioDriver&, const QString& text)
{
    pressByText(text);
}

void set(ScenarioDriver&, const QString& argument)
{
    const auto [name, value] = splitFirst(argument);
    setField(name, value);
}

void get(ScenarioDriver& driver, const QString& argument)
{
    // Nothing follows the name, so it may have blanks even without quotes.
    const QString name = argument.startsWith('"') ? splitFirst(argument).first : argument;
    driver.print("value: " + name + '=' + fieldValue(name).replace('\n', "\\n"));
}

void cell(ScenarioDriver&, const QString& argument)
{
    const QStringList parts = argument.split(" > ");
    // value() gives an empty string for a part that is not there, so three parts mean a plain left
    // click. The fourth can be "Ctrl", "Shift", "Right" or "Double".
    clickCell({parts.value(0), parts.value(1), parts.value(2)}, parts.value(3));
}

// Reports

void count(ScenarioDriver& driver, const QString&)
{
    // The map sorts by name, so the same drawing gives the same line whatever the order of its
    // entities, such as "count: CIRCLE=2 LINE=3".
    std::map<QString, int> counts;
    for (const auto& entity : modelSpaceEntities())
        ++counts[entity->dxfName()];
    QString line = "count:";
    for (const auto& [name, number] : counts)
        line += QString(" %1=%2").arg(name).arg(number);
    driver.print(line);
}

QString json(const QJsonValue& value)
{
    // A QJsonDocument holds an array or an object, not a bare value. The value is therefore
    // wrapped in an array and the brackets are cut off again: ["A"] becomes "A", with its quotes
    // and escapes.
    return QString::fromUtf8(QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact)).sliced(1).chopped(1);
}

QString json(const OdGePoint3d& point, bool isValid)
{
    // A millionth hides the noise of a rotation, and adding 0 the sign of a zero.
    const auto rounded = [](double value) { return std::round(value * 1e6) / 1e6 + 0.0; };
    return isValid ? json(QJsonArray{rounded(point.x), rounded(point.y), rounded(point.z)}) : "null";
}

void dump(ScenarioDriver& driver, const QString&)
{
    for (const auto& entity : modelSpaceEntities()) {
        const OdGeExtents3d extents = entity->getGeomExtents();
        // All values go into one arg() call, which fills the places in a single pass. With chained
        // calls, a layer named "%5" would itself be taken for a place to fill.
        driver.print(QString(R"(entity: {"type":%1,"handle":%2,"layer":%3,"color":%4,"min":%5,"max":%6})")
                         .arg(json(entity->dxfName()), json(entity->handle().toString()), json(entity->layer()),
                              json(entity->colorIndex()), json(extents.min, extents.isValid()),
                              json(extents.max, extents.isValid())));
    }
}

void messageBar(ScenarioDriver& driver, const QString&)
{
    driver.print("bar: " + theApp().mainFrame()->messageBar().text());
}

void windows(ScenarioDriver& driver, const QString&)
{
    QString line = "windows:";
    // A plus sign after the title marks a drawing with changes that are not saved.
    for (const CTessarIVDoc* open : theApp().documents())
        line += ' ' + open->GetTitle() + (open->IsModified() ? "+" : "");
    driver.print(line);
}

void shot(ScenarioDriver&, const QString& path)
{
    // The front one can be a modeless dialog, since reachableWindows() puts those before the main
    // window.
    QWidget* window = reachableWindows().front();
    if (!window->grab().save(path, "PNG"))
        throw StepError{"cannot write " + path};
}

/// Fails when the window on top, with its frame, is larger than a screen of that size ("1366x768").
void fits(ScenarioDriver&, const QString& screen)
{
    const QStringList sides = screen.split('x');
    if (sides.size() != 2)
        throw StepError{"not a size: " + screen};
    const QSize limit(qRound(numberIn(sides[0])), qRound(numberIn(sides[1])));
    const QWidget* window = reachableWindows().front();
    // A window squeezed below its size hint counts with the size it asks for. A frame of 1200x700
    // with a hint of 1100x800 counts as 1200x800, which does not fit "1366x768".
    const QSize size = window->frameGeometry().size().expandedTo(window->sizeHint());
    if (size.width() > limit.width() || size.height() > limit.height()) {
        throw StepError{QString("%1 is %2x%3, larger than %4")
                            .arg(window->windowTitle())
                            .arg(size.width())
                            .arg(size.height())
                            .arg(screen)};
    }
}

void time(ScenarioDriver& driver, const QString&)
{
    // Reading the time restarts the clock, so a second "time" gives what passed since the first.
    driver.print("time: " + QString::number(driver.lapTime()));
}

void wait(ScenarioDriver&, const QString& milliseconds)
{
    // Events are still handled during the wait, so the program's timers and repaints go on.
    QTest::qWait(qRound(numberIn(milliseconds)));
}

// Starting

void restart(ScenarioDriver& driver, const QString&)
{
    driver.stopProgram();
}

void edition(ScenarioDriver& driver, const QString& name)
{
    static const std::map<QString, Edition> editions{{"standard", {}},
                                                     {"photovoltaic", {.photovoltaic = true}},
                                                     {"groundworks", {.groundWorks = true}},
                                                     {"combined", {.combined = true}}};
    // Checked before the program is stopped, so a wrong name does not end it.
    if (!editions.contains(name))
        throw StepError{"no edition " + name};
    // The edition is handed to the program when it is constructed, so a running one has to go
    // first. The next step that needs the program starts it with the new edition.
    driver.stopProgram();
    driver.setEdition(editions.at(name));
}

void setting(ScenarioDriver&, const QString& argument)
{
    const auto [path, value] = splitFirst(argument);
    // The part before the first slash names the section and the rest is the key: "A/B/C 5" writes
    // 5 to "B/C" in section "A".
    SettingsSection(path.section('/', 0, 0)).WriteString(path.section('/', 1), value);
}

// A step with needsProgram set to false may run before there is a program, so its function must
// not use theApp() or document().
struct StepKind {
    void (*run)(ScenarioDriver&, const QString& argument);
    bool needsProgram = true;
};

const std::map<QString, StepKind> kSteps{
    {"new", {newDrawing}},
    {"open", {open<false>}},
    {"recover", {open<true>}},
    {"close", {close}},
    {"window", {window}},
    {"save", {save}},
    {"head", {head, false}},
    {"write", {write, false}},
    {"copy", {copy, false}},
    {"type", {type}},
    {"key", {key<QTest::Click>}},
    {"hold", {key<QTest::Press>}},
    {"release", {key<QTest::Release>}},
    {"move", {move}},
    {"click", {click}},
    {"doubleclick", {doubleClick}},
    {"drag", {drag}},
    {"wheel", {wheel}},
    {"ribbon", {ribbon}},
    {"file", {file}},
    {"press", {press}},
    {"set", {set}},
    {"get", {get}},
    {"cell", {cell}},
    {"count", {count}},
    {"dump", {dump}},
    {"bar", {messageBar}},
    {"windows", {windows}},
    {"shot", {shot}},
    {"fits", {fits}},
    {"time", {time}},
    {"wait", {wait}},
    {"restart", {restart, false}},
    {"edition", {edition, false}},
    {"setting", {setting, false}},
};

} // namespace

bool needsProgram(const QString& line)
{
    const auto step = kSteps.find(splitFirst(line).first);
    // An unknown name answers false, so doStep() can report it without the program being started
    // for it.
    return step != kSteps.end() && step->second.needsProgram;
}

void doStep(ScenarioDriver& driver, const QString& line)
{
    const auto [name, argument] = splitFirst(line);
    const auto step = kSteps.find(name);
    if (step == kSteps.end())
        throw StepError{"no step " + name};
    // Blanks at either end are part of what "type" enters; for the other steps they mean nothing.
    step->second.run(driver, name == "type" ? argument : argument.trimmed());
}
