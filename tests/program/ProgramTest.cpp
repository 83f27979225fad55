/*
 * Feeds steps, given as lines of text or as functions, to the driver one at a time and collects
 * what it prints. Output builds up over the whole test, while each run returns just its own share.
 * The strict form differs from the tolerant one in one thing: it fails the test when the last line
 * is an error.
 */
#include "program/ProgramTest.h"

#include "toolkit/settings/SettingsSection.h"

#include <QDir>

ProgramTest::ProgramTest() : m_driver([this](const QString& line) { m_output += line; })
{
    SettingsSection::clearAll();
    m_driver.setVariable("SAMPLES", QDir::cleanPath(samplePath({})));
    m_driver.setVariable("SOURCE", QDir::cleanPath(sourcePath({})));
    m_driver.setVariable("SCRATCH", m_scratch.path());
}

QStringList ProgramTest::run(const QString& steps)
{
    return run({ScenarioDriver::Step(steps)});
}

QStringList ProgramTest::run(std::initializer_list<ScenarioDriver::Step> steps)
{
    const QStringList printed = tryRun(steps);
    if (!printed.isEmpty() && printed.back().startsWith("error: "))
        ADD_FAILURE() << printed.join('\n').toStdString();
    return printed;
}

QStringList ProgramTest::tryRun(const std::vector<ScenarioDriver::Step>& steps)
{
    // Text is split into one step a line; a function stays whole, in its place.
    std::vector<ScenarioDriver::Step> singleSteps;
    for (const ScenarioDriver::Step& step : steps) {
        if (const auto* text = std::get_if<QString>(&step))
            std::ranges::copy(text->split('\n'), std::back_inserter(singleSteps));
        else
            singleSteps.push_back(step);
    }

    // Marks where this run's lines begin in the shared output.
    const qsizetype printedBefore = m_output.size();
    auto next = singleSteps.begin();
    m_driver.run([&] { return next == singleSteps.end() ? std::nullopt : std::optional(*next++); });
    return m_output.mid(printedBefore);
}

CTessarIVDoc& ProgramTest::document()
{
    if (!app().activeDocument())
        throw std::logic_error("No drawing is open");
    return *app().activeDocument();
}
