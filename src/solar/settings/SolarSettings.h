// The settings of the photovoltaic workbench: each has one name, one stored form and one default, whoever reads it.
// They are stored in the unit that the user sees, and read anew at each use: `SolarSettings::kGapX.read()`.
#pragma once

#include <QString>

#include <type_traits>

/// For `bool`, `double` and `QString`.
template <class T>
struct SolarSetting {
    const char* name;
    std::conditional_t<std::is_same_v<T, QString>, const char*, T> defaultValue;

    T read() const { return readOr(defaultValue); }
    T readOr(const T& fallback) const;
    void write(const T& value) const;
};

inline constexpr double kMillimetresPerMetre = 1000;

namespace SolarSettings {

// The site
inline constexpr SolarSetting<bool> kIsGeoreference{"isGeoreference", true};

// Heights, in metres. Below the lowest, a roof's eaves would lie under the ground: it would have no volume.
inline constexpr double kLowestHeight = 0.1;
inline constexpr double kHighestHeight = 1000;
inline constexpr SolarSetting<double> kHauteurToitures{"HauteurToitures", 5};
inline constexpr SolarSetting<double> kHauteurBatiments{"HauteurBatiments", 5};
inline constexpr SolarSetting<double> kHauteurSilos{"HauteurSilos", 20};
inline constexpr SolarSetting<double> kHauteurArbres{"HauteurArbres", 15};
inline constexpr SolarSetting<double> kHauteurSecurites{"HauteurSecurites", 1};

// The margins of new roofs and of new safety volumes, in millimetres
inline constexpr SolarSetting<double> kToitureSecurite{"ToitureSecurite", 5};
inline constexpr SolarSetting<double> kSecuriteSecurites{"SecuriteSecurites", 150};

// New roofs: their slope in degrees, and whether they get their modules at once
inline constexpr SolarSetting<double> kInclinaisonToiture{"InclinaisonToiture", 0};
inline constexpr SolarSetting<bool> kIsAutomatique{"isAutomatique", true};

// The module, in millimetres
inline constexpr SolarSetting<QString> kModule{"Module", "..."};
inline constexpr SolarSetting<double> kLongueur{"Longueur", 1903};
inline constexpr SolarSetting<double> kLargeur{"Largeur", 1134};
inline constexpr SolarSetting<double> kGapX{"GapX", 20};
inline constexpr SolarSetting<double> kGapY{"GapY", 20};

// The layout. A maximum of 0 is none; islands are in metres.
inline constexpr SolarSetting<bool> kIsPortrait{"isPortrait", true};
inline constexpr SolarSetting<bool> kIsCentre{"isCentre", false};
inline constexpr SolarSetting<double> kModuleMax{"ModuleMax", 100};
inline constexpr SolarSetting<bool> kIsIlotage{"isIlotage", false};
inline constexpr SolarSetting<double> kLengthIlotage{"LengthIlotage", 30};
inline constexpr SolarSetting<double> kLargIlotage{"LargIlotage", 30};
inline constexpr SolarSetting<double> kEspaceIlotage{"EspaceIlotage", 1};

// What the layout dialog and the two offset dialogs remember, as it was typed
inline constexpr SolarSetting<bool> kIsAngle{"isAngle", false};
inline constexpr SolarSetting<QString> kInclinaison{"Inclinaison", "0.0"};
inline constexpr SolarSetting<QString> kLabel{"Label", "1"};
inline constexpr SolarSetting<QString> kSecuLongueur{"SecuLongueur", "200."};
inline constexpr SolarSetting<QString> kFumees{"Fumees", "Security"};
inline constexpr SolarSetting<QString> kSecuToiture{"SecuToiture", "500."};

} // namespace SolarSettings
