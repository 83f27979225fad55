// One value of the application's profile. It is read once, when it is constructed; it then stands in for its value,
// and `set` changes it both in the program and in the profile.
#pragma once

#include <QColor>
#include <QString>

#include <cstdint>

/// For `bool`, `int`, `std::uint8_t`, `double` (stored as text), `QString` and `QColor` (stored as three values,
/// whose names end in R, G and B).
template <class T>
class Setting {
public:
    Setting(const char* section, const char* name, T defaultValue);
    Setting(const Setting&) = delete;
    Setting& operator=(const Setting&) = delete;

    const T& get() const { return m_value; }
    operator const T&() const { return m_value; }
    void set(T value);
    /// Until the program ends, or `store` is called.
    void setUnstored(T value) { m_value = std::move(value); }
    void store() { set(m_value); }

private:
    const char* m_section;
    const char* m_name;
    T m_value;
};
