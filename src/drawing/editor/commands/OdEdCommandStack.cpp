/*
 * Keeps the registered commands and runs them between notifications to the reactors. A name is
 * resolved by lookupCmd, then by the reactors; the command found goes to the second
 * executeCommand, which counts it in the context, announces the start, runs the body and reports
 * how it ended. Both lists keep the newest entry in front, and lookup and notification go from
 * front to back.
 */
#include "drawing/editor/commands/OdEdCommandStack.h"

#include "drawing/database/runtime/OdError.h"
#include "drawing/editor/commands/OdEdCommandContext.h"
#include "drawing/editor/input/OdEdInputExceptions.h"

#include <QScopeGuard>

#include <algorithm>

namespace {

bool isSameName(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// The predicate refers to the two names without copying them, so they must outlive it.
auto isCommand(const QString& groupName, const QString& globalName)
{
    return [&](const std::unique_ptr<OdEdCommand>& command) {
        return isSameName(command->groupName, groupName) && isSameName(command->globalName, globalName);
    };
}

} // namespace

void OdEdCommandStack::addCommand(OdEdCommand command)
{
    if (command.globalName.isEmpty() || !command.execute)
        throw OdError(eInvalidInput, "A command needs a name and a body");
    if (std::any_of(m_commands.begin(), m_commands.end(), isCommand(command.groupName, command.globalName)))
        throw OdError(eDuplicateKey, "The command " + command.globalName + " exists already");
    m_commands.insert(m_commands.begin(), std::make_unique<OdEdCommand>(std::move(command)));
}

void OdEdCommandStack::removeCmd(const QString& groupName, const QString& globalName)
{
    std::erase_if(m_commands, isCommand(groupName, globalName));
}

void OdEdCommandStack::removeGroup(const QString& groupName)
{
    std::erase_if(m_commands, [&](const auto& command) { return isSameName(command->groupName, groupName); });
}

const OdEdCommand* OdEdCommandStack::lookupCmd(const QString& name) const
{
    if (name.isEmpty())
        return nullptr;
    // The field is the outer loop: a global name in an older command beats the same local name in
    // a newer one.
    for (const auto field : {&OdEdCommand::globalName, &OdEdCommand::localName})
        for (const auto& command : m_commands)
            if (isSameName((*command).*field, name))
                return command.get();
    return nullptr;
}

void OdEdCommandStack::addReactor(OdEdCommandStackReactor* reactor)
{
    m_reactors.insert(m_reactors.begin(), reactor);
}

void OdEdCommandStack::removeReactor(OdEdCommandStackReactor* reactor)
{
    std::erase(m_reactors, reactor);
}

void OdEdCommandStack::executeCommand(const QString& name, OdEdCommandContext& context)
{
    const OdEdCommand* command = lookupCmd(name);
    for (size_t i = 0; !command && i < m_reactors.size(); ++i)
        command = m_reactors[i]->unknownCommand(name, context);
    if (command)
        executeCommand(*command, context);
}

void OdEdCommandStack::executeCommand(const OdEdCommand& command, OdEdCommandContext& context)
{
    // A count and not a flag, since a command may run another: when the inner one ends, 2 drops to
    // 1 and the outer still counts as running. The guard lowers it after the last notification,
    // and also when something throws.
    ++context.m_runningCommands;
    const auto leave = qScopeGuard([&] { --context.m_runningCommands; });

    notify(&OdEdCommandStackReactor::commandWillStart, command, context);
    try {
        command.execute(context);
    } catch (const OdEdCancel&) {
        notify(&OdEdCommandStackReactor::commandCancelled, command, context);
        throw;
    } catch (...) {
        notify(&OdEdCommandStackReactor::commandFailed, command, context);
        throw;
    }
    notify(&OdEdCommandStackReactor::commandEnded, command, context);
}

// Walks a copy but checks the live list before each call: a reactor removed meanwhile is skipped,
// and one added meanwhile first hears the next event.
void OdEdCommandStack::notify(Event event, const OdEdCommand& command, OdEdCommandContext& context)
{
    // A reactor may add or remove reactors while it is being told.
    for (OdEdCommandStackReactor* reactor : std::vector(m_reactors))
        if (std::find(m_reactors.begin(), m_reactors.end(), reactor) != m_reactors.end())
            (reactor->*event)(command, context);
}

OdEdCommandStack& odedRegCmds()
{
    static OdEdCommandStack stack;
    return stack;
}
