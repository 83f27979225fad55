/*
 * Feeds lines of text to the scenario driver as steps, prints only the driver's lines that start
 * with "error:", and exits the process when a step fails.
 */
#include "BenchProgram.h"

#include "Bench.h"

#include <QStringList>

namespace {

void printErrors(const QString& line)
{
    if (line.startsWith("error:"))
        qWarning("%s", qUtf8Printable(line));
}

} // namespace

BenchProgram::BenchProgram() : m_driver(printErrors)
{
    m_driver.setVariable("SCRATCH", benchPath("."));
}

void BenchProgram::run(const QString& steps)
{
    QStringList left = steps.split('\n');
    // An empty optional tells the driver that no steps are left.
    if (!m_driver.run(
            [&] { return left.isEmpty() ? std::nullopt : std::optional<ScenarioDriver::Step>(left.takeFirst()); }))
        std::exit(EXIT_FAILURE);
}

double BenchProgram::secondsOf(const QString& steps)
{
    return ::secondsOf([&] { run(steps); });
}
