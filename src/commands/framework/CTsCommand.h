// What every command does, written once: it starts, tests the help key, runs, and ends on every way out.
//
// A cancel or an error that leaves `run` undoes all that the command did. To keep its work on Escape, a command
// catches OdEdCancel itself.
#pragma once

class CTsCommandCommon;
class OdEdCommandContext;

class CTsCommand {
public:
    virtual ~CTsCommand() = default;

    void execute(OdEdCommandContext& context);

protected:
    virtual void run(CTsCommandCommon& command) = 0;

    /// Whether it ends at once when it is started with F1 held down.
    virtual bool testsHelpKey() const { return true; }
};
