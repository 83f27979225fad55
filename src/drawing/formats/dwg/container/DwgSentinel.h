// The 16-byte marks round the sections. The closing mark is the opening one with every bit inverted.
#pragma once

#include <QByteArray>

struct DwgSentinel {
    static constexpr qsizetype kSize = 16;

    const char* hex;

    QByteArray opening() const { return QByteArray::fromHex(hex); }
    QByteArray closing() const
    {
        QByteArray mark = opening();
        for (char& byte : mark)
            byte = char(~byte);
        return mark;
    }
};

inline constexpr DwgSentinel kFileHeaderSentinel{"6A5FB1D7667DE51AA1BE1FA062C5B2FF"};
inline constexpr DwgSentinel kSecondHeaderSentinel{"D47B21CE28939FBF53244009123CAA01"};
inline constexpr DwgSentinel kVariablesSentinel{"CF7B1F23FDDE38A95F7C68B84E6D335F"};
inline constexpr DwgSentinel kClassesSentinel{"8DA1C4B8C4A9F8C5C0DCF45FE7CFB68A"};
inline constexpr DwgSentinel kPreviewSentinel{"1F256D07D43628289D57CA3F9D44102B"};
