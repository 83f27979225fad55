// What a command runs in: one drawing, the user who answers its prompts, and data that commands and the view leave
// for each other under a name. A document keeps one for as long as it lives.
#pragma once

#include "drawing/editor/input/OdDbUserIO.h"

#include <any>
#include <map>

class OdEdCommandContext {
public:
    static constexpr auto kWorkingSelectionSet = "CTessarIVApp Working Selection Set";

    /// Both must outlive the context.
    OdEdCommandContext(OdEdBaseIO& io, OdDbDatabase& database) : m_userIO(io, database) {}

    OdDbDatabase& database() const { return m_userIO.database(); }
    OdDbUserIO& userIO() { return m_userIO; }

    /// Also while the command waits for an answer or shows a dialog.
    bool isCommandRunning() const { return m_runningCommands > 0; }

    void setArbitraryData(const QString& key, std::any value) { m_data[key] = std::move(value); }

    /// Null when the key holds nothing, or something else.
    template <class T>
    T* arbitraryData(const QString& key)
    {
        const auto entry = m_data.find(key);
        return entry == m_data.end() ? nullptr : std::any_cast<T>(&entry->second);
    }

    /// What the user has selected outside a command; the view, the panes and the commands share it.
    OdDbSelectionSet& workingSelectionSet()
    {
        if (!arbitraryData<OdDbSelectionSet>(kWorkingSelectionSet))
            setArbitraryData(kWorkingSelectionSet, OdDbSelectionSet());
        return *arbitraryData<OdDbSelectionSet>(kWorkingSelectionSet);
    }

    /// Answers the next selection prompt.
    void setPickfirst(OdDbSelectionSet selection) { m_userIO.setPickfirst(std::move(selection)); }

private:
    friend class OdEdCommandStack;

    OdDbUserIO m_userIO;
    std::map<QString, std::any> m_data;
    int m_runningCommands = 0;
};
