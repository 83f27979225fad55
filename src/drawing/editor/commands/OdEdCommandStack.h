// The commands that the loaded modules offer, found by global or local name in any letter case, and the one place
// where a command is run, so that reactors hear how each starts and ends.
#pragma once

#include "drawing/editor/commands/OdEdCommand.h"

#include <memory>
#include <vector>

class OdEdCommandStackReactor {
public:
    virtual ~OdEdCommandStackReactor() = default;

    virtual void commandWillStart(const OdEdCommand&, OdEdCommandContext&) {}
    virtual void commandEnded(const OdEdCommand&, OdEdCommandContext&) {}
    virtual void commandCancelled(const OdEdCommand&, OdEdCommandContext&) {}
    virtual void commandFailed(const OdEdCommand&, OdEdCommandContext&) {}

    /// May name a command to run in place of one that no module offers.
    virtual const OdEdCommand* unknownCommand(const QString& /*name*/, OdEdCommandContext&) { return nullptr; }
};

class OdEdCommandStack {
public:
    /// Throws when the group has that global name already. Between groups, the one added last is found first.
    void addCommand(OdEdCommand command);
    void removeCmd(const QString& groupName, const QString& globalName);
    void removeGroup(const QString& groupName);

    /// Global names are tried before local ones. Null when there is no such command.
    const OdEdCommand* lookupCmd(const QString& name) const;

    /// The reactor must be removed before it is destroyed.
    void addReactor(OdEdCommandStackReactor* reactor);
    void removeReactor(OdEdCommandStackReactor* reactor);

    /// What the command throws is thrown on, once the reactors have heard of it. An unknown name is offered to the
    /// reactors, the newest first, and is no error.
    void executeCommand(const QString& name, OdEdCommandContext& context);
    void executeCommand(const OdEdCommand& command, OdEdCommandContext& context);

private:
    using Event = void (OdEdCommandStackReactor::*)(const OdEdCommand&, OdEdCommandContext&);
    void notify(Event event, const OdEdCommand& command, OdEdCommandContext& context);

    std::vector<std::unique_ptr<OdEdCommand>> m_commands;
    std::vector<OdEdCommandStackReactor*> m_reactors;
};

/// The program's command stack.
OdEdCommandStack& odedRegCmds();
