// Runs the real program and works it as a person would, one step a line: "type LINE", "click 10,20", "press OK".
// Steps.cpp has the table of steps. What the program writes to its console and shows in message boxes comes out as
// lines of text, among those that the steps print.
#pragma once

#include "app/settings/Edition.h"
#include "drive/IdleQueue.h"

#include <QPointer>

#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <variant>

class CTessarIVApp;
class QMessageBox;

class ScenarioDriver {
public:
    using Action = std::function<void()>;
    /// A line of a scenario, or something to do between two lines.
    using Step = std::variant<QString, Action>;
    using StepSource = std::function<std::optional<Step>()>;

    explicit ScenarioDriver(std::function<void(const QString&)> output);
    ~ScenarioDriver();

    /// Does the steps until there are no more or one fails, which prints "error: ..." and answers false. Prompts and
    /// dialogs that still wait are then cancelled; the program stays up for another run.
    bool run(const StepSource& steps);

    /// From now on "$name" in a step stands for the value.
    void setVariable(const QString& name, const QString& value) { m_variables[name] = value; }
    QString expanded(QString text) const;

    /// Starts the program unless it is up already.
    CTessarIVApp& program();
    /// Ends the program without saving. The next step starts it again.
    void stopProgram();
    void setEdition(const Edition& edition) { m_edition = edition; }

    // For the steps.

    /// Adds an action to the current step. Each waits until the program has dealt with the one before.
    void then(Action action) { m_actions.push_back(std::move(action)); }
    void print(const QString& line) const;
    /// The next question is answered with Yes, and not printed.
    void setAnswerYes(bool answerYes) { m_answerYes = answerYes; }
    /// Milliseconds since the last call.
    qint64 lapTime() { return m_lap.restart(); }

private:
    bool doNextAction(const StepSource& steps);
    bool dealWithMessageBox();
    void beginStep(const Step& step);
    void fail(const QString& reason);
    void cancelWhatWaits();

    std::function<void(const QString&)> m_output;
    std::map<QString, QString> m_variables;
    Edition m_edition{.combined = true};
    std::unique_ptr<CTessarIVApp> m_program;
    IdleQueue m_queue;
    std::deque<Action> m_actions;
    QPointer<QMessageBox> m_printedBox;
    QElapsedTimer m_lap;
    int m_cancelCount = 0;
    bool m_answerYes = false;
    bool m_isFinished = false;
    bool m_hasFailed = false;
};
