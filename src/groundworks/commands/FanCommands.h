// The commands that lay out the fans of a zone: a fan array in the zone, a fan in the array, the view along the
// fans of an array, and the cut of the project's grout target solids by an array's plane. Each works on the zone or
// fan array chosen in the project tree, which hands it over through the project settings.
#pragma once

#include "commands/framework/CTsCommand.h"

/// A fan array in the chosen zone, at a picked point.
class FanArrayCommand : public CTsCommand {
    void run(CTsCommandCommon& command) override;
};

/// A fan of the chosen fan array, from its pivot to its far end.
class FanCommand : public CTsCommand {
    void run(CTsCommandCommon& command) override;
};

/// Looks at the chosen fan array in its plane, turned by its view rotations.
class FanViewCommand : public CTsCommand {
    void run(CTsCommandCommon& command) override;
};

/// The sections of the valid grout target solids by the plane of the fan array that the tree left for it.
class FanCutViewCommand : public CTsCommand {
    void run(CTsCommandCommon& command) override;
};
