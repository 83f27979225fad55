// tessar-drive [FILE]: runs the program through the steps of a scenario, read from the file or from standard input.
#include "drive/ScenarioDriver.h"

#include "app/GuardedApplication.h"

#include <QApplication>
#include <QDir>

#include <fstream>
#include <iostream>

int main(int argc, char** argv)
{
    // Qt reads the platform name while the application object is built, so this has to come first.
    // A display or a platform that the caller has set is left as it is.
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Takes effect only when set before the application object exists.
    QApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    GuardedApplication application(argc, argv);

    std::ifstream file;
    if (argc > 1) {
        file.open(argv[1]);
        if (!file) {
            std::cout << "error: cannot read " << argv[1] << std::endl;
            return 1;
        }
    }
    std::istream& input = argc > 1 ? file : std::cin;

    ScenarioDriver driver([](const QString& line) { std::cout << line.toStdString() << std::endl; });
    driver.setVariable("SAMPLES", qEnvironmentVariable("TESSAR_SAMPLES"));
    driver.setVariable("SCRATCH", QDir::tempPath());
    // Each call hands over one line as a step, and the empty optional at the end of the input ends
    // the run. Dropping '\r' lets a file with Windows line ends give the same steps.
    const bool isDone = driver.run([&]() -> std::optional<ScenarioDriver::Step> {
        std::string line;
        if (!std::getline(input, line))
            return std::nullopt;
        return QString::fromStdString(line).remove('\r');
    });
    return isDone ? 0 : 1;
}
