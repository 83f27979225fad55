#include "app/settings/Setting.h"

#include "app/text/NumberText.h"
#include "toolkit/settings/SettingsSection.h"

#include <QLocale>

#include <concepts>

namespace {

template <std::integral T>
T readValue(const SettingsSection& section, const QString& name, T defaultValue)
{
    return static_cast<T>(section.ReadInt(name, defaultValue));
}

double readValue(const SettingsSection& section, const QString& name, double defaultValue)
{
    return ParseDouble(section.ReadString(name, QString::number(defaultValue)));
}

QString readValue(const SettingsSection& section, const QString& name, const QString& defaultValue)
{
    return section.ReadString(name, defaultValue);
}

QColor readValue(const SettingsSection& section, const QString& name, const QColor& defaultValue)
{
    const auto channel = [&](char letter, int fallback) { return section.ReadInt(name + letter, fallback) & 0xFF; };
    return {channel('R', defaultValue.red()), channel('G', defaultValue.green()), channel('B', defaultValue.blue())};
}

void writeValue(const SettingsSection& section, const QString& name, int value)
{
    section.WriteInt(name, value);
}

void writeValue(const SettingsSection& section, const QString& name, double value)
{
    section.WriteString(name, QString::number(value, 'f', QLocale::FloatingPointShortest));
}

void writeValue(const SettingsSection& section, const QString& name, const QString& value)
{
    section.WriteString(name, value);
}

void writeValue(const SettingsSection& section, const QString& name, const QColor& value)
{
    section.WriteInt(name + 'R', value.red());
    section.WriteInt(name + 'G', value.green());
    section.WriteInt(name + 'B', value.blue());
}

} // namespace

template <class T>
Setting<T>::Setting(const char* section, const char* name, T defaultValue)
    : m_section(section), m_name(name), m_value(readValue(SettingsSection(section), name, defaultValue))
{}

template <class T>
void Setting<T>::set(T value)
{
    m_value = std::move(value);
    writeValue(SettingsSection(m_section), m_name, m_value);
}

template class Setting<bool>;
template class Setting<int>;
template class Setting<std::uint8_t>;
template class Setting<double>;
template class Setting<QString>;
template class Setting<QColor>;
