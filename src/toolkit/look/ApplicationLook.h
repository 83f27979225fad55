// The looks that the user can give the program.
#pragma once

/// The numbers are those of the setting "ApplicationLook".
enum class ApplicationLook {
    Windows2000 = 205,
    OfficeXp = 206,
    WindowsXp = 207,
    Office2003 = 208,
    VisualStudio2005 = 209,
    VisualStudio2008 = 210,
    Office2007Blue = 215,
    Office2007Black = 216,
    Office2007Silver = 217,
    Office2007Aqua = 218,
    Windows7 = 219,
    Tessar = 220,
};
