// The settings of the commands and of the photovoltaic workbench, which are kept apart from the application's own.
// Their users read them when they start, and write them when the user confirms.
#pragma once

#include "toolkit/settings/SettingsSection.h"

class CRegistryHelper : private SettingsSection {
public:
    /// Drawing commands, raster export and image attachment.
    static constexpr const char* kCommandsKey = "TessarIV/Settings";
    static constexpr const char* kSolarKey = "TessarIV/SUNPLOTLT/Settings";

    explicit CRegistryHelper(const char* key) : SettingsSection(key) {}

    using SettingsSection::ReadDouble;
    using SettingsSection::ReadInt;
    using SettingsSection::ReadString;
    using SettingsSection::WriteDouble;
    using SettingsSection::WriteInt;

    /// Refuses a text of more than 254 characters.
    bool WriteString(const QString& name, const QString& value) const
    {
        return value.size() <= kLongestText && SettingsSection::WriteString(name, value);
    }

private:
    static constexpr int kLongestText = 254;
};
