// Random steps through the real program, as a hurried user would take them: commands with good and bad answers,
// clicks and drags anywhere, grips, layers and properties, Escape in the middle of a prompt, undo and redo, layouts,
// a second drawing opened, switched to and closed without saving. The same seed gives the same steps, and each is
// printed as "step N: ..." before it is done, so a run that fails can be followed and replayed.
//
// One drawing stays open throughout. When the steps are done, whatever waits is cancelled, every change to that
// drawing is undone, and it must then be as it was when it was opened; redoing them all must then give back the
// drawing as it was before the undo.
#pragma once

#include "drawing/database/OdDbEntity.h"
#include "drive/ScenarioDriver.h"

#include <QPointer>
#include <QStringList>

#include <random>

class CTessarIVDoc;

struct RandomRunOptions {
    quint64 seed = 1;
    int stepCount = 300;
    /// The drawing that stays open; a new one when empty.
    QString path;
};

class RandomSteps {
public:
    RandomSteps(ScenarioDriver& driver, RandomRunOptions options);

    /// The source of steps for ScenarioDriver::run.
    std::optional<ScenarioDriver::Step> operator()();

    /// Whether the run reached its end and compared the drawing.
    bool isCompared() const { return m_phase == Phase::Done; }
    /// After the run: empty when undoing everything gave back the first drawing, else where the two part.
    const QString& difference() const { return m_difference; }
    /// The same for redoing everything again.
    const QString& redoDifference() const { return m_redoDifference; }
    int undoCount() const { return m_undoCount; }

private:
    enum class Phase { Opening, Stepping, Unwinding, Undoing, Redoing, Done };
    using Step = ScenarioDriver::Step;

    Step opening();
    Step randomStep();
    Step unwinding();
    Step undoing();
    Step redoing();

    // What the user does, by what is on top.
    Step inMenu();
    Step inDialog(QWidget& dialog);
    Step inDrawing();

    // The kinds of steps in a drawing.
    Step command();
    Step typedPoint();
    Step typedNumber();
    Step keyword();
    Step badAnswer();
    Step mouse();
    Step grip();
    Step layerCell();
    Step property();
    Step layout();
    Step otherDrawing();

    /// A scenario line, done as by the driver; one that cannot be done is printed as refused.
    Step line(const QString& text);
    /// Anything else, printed as the description.
    Step action(const QString& description, std::function<void()> run);

    int uniform(int count) { return std::uniform_int_distribution<int>(0, count - 1)(m_random); }
    bool chance(double probability) { return std::bernoulli_distribution(probability)(m_random); }
    template <class List>
    const auto& pick(const List& list)
    {
        return list[uniform(int(std::size(list)))];
    }

    /// A world point in the view, or on something that is drawn there.
    OdGePoint3d randomPoint();
    /// A grip of an entity of the current space, if it has any.
    std::optional<OdGePoint3d> randomGrip();
    QString pointText(const OdGePoint3d& point) const;

    ScenarioDriver& m_driver;
    RandomRunOptions m_options;
    std::mt19937_64 m_random;
    Phase m_phase = Phase::Opening;
    QPointer<CTessarIVDoc> m_main;
    QStringList m_first;
    /// The drawing when the steps have ended, before it is undone.
    QStringList m_last;
    QString m_difference;
    QString m_redoDifference;
    /// Lines that finish a gesture begun by the last step.
    std::deque<QString> m_pending;
    int m_openingStep = 0;
    int m_stepNumber = 0;
    int m_stepsInDialog = 0;
    int m_unwindCount = 0;
    int m_undoCount = 0;
    int m_redoCount = 0;
};
