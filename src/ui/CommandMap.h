// What an object does for the command ids that it handles. The main frame offers an id to the active view, to the
// targets behind it (its document), to itself, and then to the application and the workbenches; the first that has a
// handler takes it. An id that nobody handles is greyed out.
#pragma once

#include "ui/CommandId.h"

#include <functional>
#include <unordered_map>

/// How the buttons of a command are shown.
struct CommandState {
    bool enabled = true;
    bool checked = false;
};

class CommandMap {
public:
    using Handler = std::function<void()>;
    using Test = std::function<bool()>;

    struct Entry {
        Handler run;
        Test isEnabled;
        Test isChecked;

        CommandState state() const { return {!isEnabled || isEnabled(), isChecked && isChecked()}; }
    };

    void on(CommandId id, Handler handler) { m_entries[id].run = std::move(handler); }

    /// The tests are asked whenever the program falls idle, so they must be quick, and nobody announces a change.
    void enableWhen(CommandId id, Test test) { m_entries[id].isEnabled = std::move(test); }
    void checkWhen(CommandId id, Test test) { m_entries[id].isChecked = std::move(test); }

    /// Null when the id has no handler here.
    const Entry* find(CommandId id) const
    {
        const auto entry = m_entries.find(id);
        return entry != m_entries.end() && entry->second.run ? &entry->second : nullptr;
    }

private:
    std::unordered_map<CommandId, Entry> m_entries;
};

/// A link of the chain along which a command id travels. The chain starts at the widget of the active drawing window.
class CommandTarget {
public:
    virtual ~CommandTarget() = default;

    CommandMap& commands() { return m_commands; }

    /// Who is asked next: a view names its document.
    virtual CommandTarget* nextCommandTarget() { return nullptr; }

private:
    CommandMap m_commands;
};
