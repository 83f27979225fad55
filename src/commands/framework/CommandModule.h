// A module that offers one group of commands. Its constructor is the table of them.
#pragma once

#include "drawing/database/runtime/OdRxModule.h"
#include "drawing/editor/commands/OdEdCommand.h"

class CommandModule : public OdRxModule {
public:
    void initApp() override;
    void uninitApp() override;

protected:
    explicit CommandModule(QString groupName) : m_groupName(std::move(groupName)) {}

    /// `Command` is a CTsCommand, or any class with its `execute`. One object of it serves every execution.
    /// The program's own command lines use the global name; the user types the local one.
    template <class Command>
    void add(const char* globalName, const char* localName)
    {
        const auto command = std::make_shared<Command>();
        m_commands.push_back({m_groupName, globalName, localName,
                              [command](OdEdCommandContext& context) { command->execute(context); }});
    }

private:
    QString m_groupName;
    std::vector<OdEdCommand> m_commands;
};
