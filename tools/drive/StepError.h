// Why a step cannot be done.
#pragma once

#include <QString>

struct StepError {
    QString reason;
};
