/*
 * Feeds steps to a CTessarIVApp that lives in this same process. Each round of m_queue calls
 * doNextAction(), which looks for a new message box first, then runs the oldest entry in
 * m_actions, and asks the source for a step when that deque is empty. An action that opens a
 * dialog may not return until the dialog closes, so rounds can nest inside one another and share
 * the same members. Once m_isFinished is set, the rounds just cancel what still waits.
 */
#include "drive/ScenarioDriver.h"

#include "app/CTessarIVApp.h"
#include "app/CTessarIVDoc.h"
#include "app/console/CCommandPrompt.h"
#include "drive/StepError.h"
#include "drive/Steps.h"
#include "modules/ModuleTable.h"
#include "view/CTessarIVView.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>

namespace {

/// More than any command has prompts and dialogs to back out of.
constexpr int kMaxCancels = 200;

} // namespace

ScenarioDriver::ScenarioDriver(std::function<void(const QString&)> output) : m_output(std::move(output))
{
    // The desktop's own file dialogs have no widgets to work.
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    registerModuleTable();
    m_lap.start();
}

ScenarioDriver::~ScenarioDriver() = default;

bool ScenarioDriver::run(const StepSource& steps)
{
    m_isFinished = m_hasFailed = m_answerYes = false;
    m_cancelCount = 0;
    m_actions.clear();
    m_queue.run([&] { return doNextAction(steps); });
    // Clearing the flag lets print() work again between runs.
    m_isFinished = false;
    return !m_hasFailed;
}

QString ScenarioDriver::expanded(QString text) const
{
    for (const auto& [name, value] : m_variables)
        text.replace('$' + name, value);
    return text;
}

CTessarIVApp& ScenarioDriver::program()
{
    if (m_program)
        return *m_program;

    m_program = std::make_unique<CTessarIVApp>(m_edition);
    if (!m_program->InitInstance({.splashTime = {}}))
        throw StepError{"the program did not start"};
    // Each line gets its own prefix: "a\nb" comes out as "console: a" and "console: b".
    QObject::connect(m_program->commandPrompt(), &CCommandPrompt::textAppended, [this](const QString& text) {
        for (const QString& line : text.split('\n'))
            print("console: " + line);
    });
    return *m_program;
}

void ScenarioDriver::stopProgram()
{
    if (m_queue.isNested())
        throw StepError{"a prompt or a dialog is still waiting"};
    m_program.reset();
}

void ScenarioDriver::print(const QString& line) const
{
    if (!m_isFinished)
        m_output(line);
}

bool ScenarioDriver::doNextAction(const StepSource& steps)
{
    if (m_isFinished) {
        cancelWhatWaits();
        return false;
    }
    try {
        if (dealWithMessageBox())
            return true;
        if (!m_actions.empty()) {
            // The action leaves the deque before it runs, because it may add actions or wait in a
            // dialog while a nested round takes the next one.
            const Action action = std::move(m_actions.front());
            m_actions.pop_front();
            action();
        } else if (const std::optional<Step> step = steps()) {
            beginStep(*step);
        } else {
            m_isFinished = true;
        }
    } catch (const StepError& error) {
        fail(error.reason);
    } catch (const std::exception& error) {
        fail(error.what());
    }
    return true;
}

bool ScenarioDriver::dealWithMessageBox()
{
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || box == m_printedBox)
        return false;
    // The box is remembered so that one with several buttons is printed once and then left open
    // for a later step, such as "press".
    m_printedBox = box;

    if (m_answerYes && box->button(QMessageBox::Yes)) {
        m_answerYes = false;
        box->button(QMessageBox::Yes)->click();
        return true;
    }
    print("box: " + box->text().replace('\n', "\\n"));
    if (box->buttons().size() == 1)
        box->buttons().front()->click();
    return true;
}

// Called with m_actions empty. Starting the program is an action of its own, ahead of the step.
void ScenarioDriver::beginStep(const Step& step)
{
    const auto* line = std::get_if<QString>(&step);
    if (line && (line->trimmed().isEmpty() || line->trimmed().startsWith('#')))
        return;

    if (!line || needsProgram(*line))
        then([this] { program(); });
    then(line ? [this, text = expanded(*line)] { doStep(*this, text); } : std::get<Action>(step));
}

void ScenarioDriver::fail(const QString& reason)
{
    if (m_isFinished)
        return;
    // Printed before the flag is set, since print() is silent afterwards.
    print("error: " + reason);
    m_hasFailed = m_isFinished = true;
}

void ScenarioDriver::cancelWhatWaits()
{
    if (!m_queue.isNested())
        return;
    if (++m_cancelCount > kMaxCancels)
        qFatal("The program does not come back from a prompt or a dialog");

    // One thing is closed per call, starting with a popup, which may lie over a dialog.
    if (QWidget* popup = QApplication::activePopupWidget()) {
        popup->close();
    } else if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
        dialog->reject();
    } else if (m_program) {
        for (CTessarIVDoc* document : m_program->documents())
            document->view()->OnEscape();
    }
}
