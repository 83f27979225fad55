// tessar-monkey [--seed N] [--steps N] [FILE]: random steps through the program, from FILE or a new drawing, then
// everything undone and redone. Prints each step; the status is 0 when the run went through, undoing gave back the
// first drawing and redoing the last.
#include "monkey/RandomSteps.h"

#include "app/GuardedApplication.h"

#include <QApplication>
#include <QCommandLineParser>

#include <iostream>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    GuardedApplication application(argc, argv);

    QCommandLineParser parser;
    parser.addOption({"seed", "The seed of the random steps.", "N", "1"});
    parser.addOption({"steps", "How many steps.", "N", "300"});
    parser.addPositionalArgument("FILE", "The drawing to start from; a new one without.");
    parser.addHelpOption();
    parser.process(application);

    RandomRunOptions options;
    options.seed = parser.value("seed").toULongLong();
    options.stepCount = parser.value("steps").toInt();
    options.path = parser.positionalArguments().value(0);

    ScenarioDriver driver([](const QString& line) { std::cout << line.toStdString() << std::endl; });
    RandomSteps steps(driver, options);
    const bool isDone = driver.run(std::ref(steps));
    const bool isWhole = steps.difference().isEmpty() && steps.redoDifference().isEmpty();
    return isDone && steps.isCompared() && isWhole ? 0 : 1;
}
