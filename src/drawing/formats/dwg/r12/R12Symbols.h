// Entities and records before R13 name a layer, a linetype, a text style or a block by its place in its table.
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace R12 {

struct SymbolNames {
    QStringList blocks;
    QStringList layers;
    QStringList styles;
    QStringList linetypes;
    QStringList applications;
    QStringList ucss;
    QStringList dimStyles;
};

/// Linetype indices that stand for no record.
inline constexpr int kLinetypeByBlock = 0x7FFE;
inline constexpr int kLinetypeByLayer = 0x7FFF;
/// R10 keeps the index in a byte.
inline constexpr int kLinetypeByBlockR10 = 0xFF;
inline constexpr int kLinetypeByLayerR10 = 0xFE;

/// Empty for an index past the table's end.
inline QString nameAt(const QStringList& names, int index)
{
    return index >= 0 && index < names.size() ? names[index] : QString();
}

inline std::optional<int> indexOf(const QStringList& names, const QString& name)
{
    for (int index = 0; index < names.size(); ++index) {
        if (names[index].compare(name, Qt::CaseInsensitive) == 0)
            return index;
    }
    return std::nullopt;
}

} // namespace R12
