#include "solar/settings/SolarSettings.h"

#include "toolkit/settings/CRegistryHelper.h"

template <class T>
T SolarSetting<T>::readOr(const T& fallback) const
{
    const CRegistryHelper registry(CRegistryHelper::kSolarKey);
    if constexpr (std::is_same_v<T, bool>)
        return registry.ReadInt(name, fallback) != 0;
    else if constexpr (std::is_same_v<T, double>)
        return registry.ReadDouble(name, fallback);
    else
        return registry.ReadString(name, fallback);
}

template <class T>
void SolarSetting<T>::write(const T& value) const
{
    const CRegistryHelper registry(CRegistryHelper::kSolarKey);
    if constexpr (std::is_same_v<T, bool>)
        registry.WriteInt(name, value);
    else if constexpr (std::is_same_v<T, double>)
        registry.WriteDouble(name, value);
    else
        registry.WriteString(name, value);
}

template struct SolarSetting<bool>;
template struct SolarSetting<double>;
template struct SolarSetting<QString>;
