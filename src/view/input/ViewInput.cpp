/*
 * Turns keystrokes and picked points into the results of blocking prompts. getPoint() and
 * getString() put a Request on their own stack and enter wait(), which makes it the current one
 * and runs its event loop; type() or answer() lead to respond(), which stores the answer and quits
 * that loop. Until wait() has returned, further characters other than Escape are queued in
 * m_typeAhead, and resume() hands them on later. With no request open, a finished text runs as a
 * command.
 */
#include "view/input/ViewInput.h"

#include "app/CTessarIVApp.h"
#include "app/CTessarIVDoc.h"
#include "drawing/editor/commands/OdEdCommandContext.h"
#include "view/CTessarIVView.h"
#include "view/input/ViewMouse.h"

#include <QApplication>
#include <QEventLoop>
#include <QScopeGuard>

struct ViewInput::Request {
    QString prompt;
    OdEdOptions options;
    bool wantsPoint;
    bool keepsSpaces = false;
    std::optional<Response> response = {};
    QEventLoop loop = QEventLoop();
};

namespace {

/// A command that answers every cancel with a new prompt must not hold the program for ever.
constexpr int kMaxCancels = 64;

} // namespace

ViewInput::ViewInput(CTessarIVView& view) : m_view(view)
{
    connect(&m_caretTimer, &QTimer::timeout, this,
            [this] { m_view.RunGuarded([this] { showTypedText(!m_isCaretShown); }); });
}

OdGePoint3d ViewInput::getPoint(const QString& prompt, OdEdOptions options, OdEdPointTracker* tracker)
{
    Request request{prompt, options, true};
    const OdGePoint3d base = m_view.document().GetCommandContext().userIO().lastPoint();
    const Response response = wait(request, {.options = options, .pointTracker = tracker, .base = base});
    if (const auto* point = std::get_if<OdGePoint3d>(&response))
        return *point;
    // wait() has thrown for a cancel, so a response that is no point is text.
    const QString& text = std::get<QString>(response);
    if (text.isEmpty())
        throw OdEdEmptyInput();
    throw OdEdOtherInput(text);
}

QString ViewInput::getString(const QString& prompt, OdEdOptions options, OdEdStringTracker* tracker)
{
    // Blanks belong to the answer when there is a tracker or when the caller asks for them.
    Request request{prompt, options, false, tracker || (options & kAllowSpaces)};
    const ViewCursor cursor = m_view.viewCursor();
    const auto restore = qScopeGuard([&] {
        m_caretTimer.stop();
        m_view.SetViewCursor(cursor);
    });
    m_view.SetViewCursor(ViewCursor::Text);
    if (tracker) {
        m_typed.clear();
        // The caret changes twice in a flash period: 1000 ms gives a tick every 500. A period of
        // zero or less means no blinking, and the caret then stays shown.
        if (const int period = QApplication::cursorFlashTime(); period > 0)
            m_caretTimer.start(period / 2);
    }
    return std::get<QString>(wait(request, {.options = options, .stringTracker = tracker}));
}

ViewInput::Response ViewInput::wait(Request& request, OdExEditorObject::Tracking tracking)
{
    const OdExEditorObject::Tracking outerTracking = m_view.editor().SetTracking(tracking);
    Request* const outer = std::exchange(m_request, &request);
    // Runs on return and on throw alike. m_request must go back first, since showPrompt() reads it
    // to show the outer prompt.
    const auto leave = qScopeGuard([&] {
        m_request = outer;
        m_view.editor().SetTracking(outerTracking);
        m_view.canvas().update();
        showPrompt();
        // By then the command has either ended or asked again.
        resumeLater();
    });

    m_view.setFocus();
    showTypedText(true);
    request.loop.exec();
    // Without a response, the program is quitting.
    if (!request.response || std::holds_alternative<Cancel>(*request.response))
        throw OdEdCancel();
    return *request.response;
}

bool ViewInput::isWaitingForPoint() const
{
    return m_request && m_request->wantsPoint;
}

bool ViewInput::isAnswered() const
{
    return m_request && m_request->response;
}

OdEdOptions ViewInput::options() const
{
    return m_request ? m_request->options : 0;
}

void ViewInput::respond(Response response)
{
    // The first answer stands; a later one would replace it before wait() has read it.
    if (!m_request || isAnswered())
        return;
    m_request->response = std::move(response);
    m_request->loop.quit();
}

void ViewInput::cancel()
{
    m_typed.clear();
    m_typeAhead.clear();
    respond(Cancel());
    showPrompt();
}

void ViewInput::type(QChar character)
{
    // Escape overtakes the queue. Other characters join it while it holds any, even with a new
    // prompt open, so that they are taken in the order typed.
    if (character == kEscape)
        escape();
    else if (!m_typeAhead.isEmpty() || isAnswered())
        m_typeAhead += character;
    else
        take(character);
}

void ViewInput::take(QChar character)
{
    const auto text = m_typed.type(character, m_request && m_request->keepsSpaces);
    if (m_typed.isCancel())
        cancel();
    else if (text)
        submit(*text);
    else
        showTypedText(true);
}

void ViewInput::submit(const QString& text)
{
    if (m_request)
        return respond(text);
    showPrompt();
    m_view.document().ExecuteCommand(text);
}

void ViewInput::escape()
{
    m_view.mouse().endNavigation();
    // A prompt cancelled here stays in m_request until wait() returns, so the same Escape does not
    // also clear the selection.
    cancel();
    if (!m_request && !m_view.document().isCommandRunning())
        m_view.editor().Unselect();
}

void ViewInput::showTypedText(bool isCaretShown)
{
    m_isCaretShown = isCaretShown;
    showPrompt();
    if (!m_request)
        return;
    m_view.editor().TrackString(m_typed.result(), isCaretShown);
    m_view.canvas().update();
}

void ViewInput::showStatus(const QString& text) const
{
    theApp().SetStatusText(text.section(u'\n', -1));
}

void ViewInput::showPrompt() const
{
    showStatus(m_typed.text().isEmpty() && m_request ? m_request->prompt : m_typed.text());
}

void ViewInput::afterCommandsEnd(std::function<void()> action)
{
    if (!m_request)
        return action();
    m_deferred.push_back(std::move(action));
    // The cancel below is the first. resume() counts down from 64 and cancels while more than 0 is
    // left, so 63 can follow, 64 in all.
    m_cancelsLeft = kMaxCancels;
    cancel();
}

/// Goes on with what had to wait for a prompt to return.
void ViewInput::resume()
{
    // Its return brings us back here.
    if (isAnswered())
        return;
    if (!m_deferred.empty() && m_request && --m_cancelsLeft > 0)
        return cancel();
    // A command that has gone back to its dialog is still running, and the actions are dropped.
    for (const auto& action : std::exchange(m_deferred, {}))
        if (!m_request && !m_view.document().isCommandRunning())
            action();

    if (m_typeAhead.isEmpty())
        return;
    // One character for each event: one that starts a command must leave the rest to its prompts.
    const QChar character = m_typeAhead.front();
    // The character is removed and the next turn booked before take(), which may run a whole
    // command before it returns; the loops of its prompts then run that turn.
    m_typeAhead.remove(0, 1);
    resumeLater();
    take(character);
}

void ViewInput::resumeLater()
{
    QTimer::singleShot(0, this, [this] { m_view.RunGuarded([this] { resume(); }); });
}
