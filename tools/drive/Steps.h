// The steps that a scenario can take: a name, a blank, and what that step needs.
#pragma once

#include <QString>

class ScenarioDriver;

/// False for the steps that prepare a start, such as "edition".
bool needsProgram(const QString& line);

/// Does the first action of the step and leaves the others with the driver. Throws StepError.
void doStep(ScenarioDriver& driver, const QString& line);
