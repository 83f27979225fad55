// The whole program, for the cases that time what a user does. It takes the steps of the scenario driver.
#pragma once

#include "drive/ScenarioDriver.h"

class BenchProgram {
public:
    BenchProgram();

    /// One step a line; $SCRATCH is the folder of `benchPath`. A step that fails ends the run.
    void run(const QString& steps);
    double secondsOf(const QString& steps);
    CTessarIVApp& app() { return m_driver.program(); }

private:
    ScenarioDriver m_driver;
};
