// The picture that a file stores with an entity, for programs that lack its class: a size, a count, and that many
// commands, each with its own size and its code. Numbers are plain little-endian ones; texts are padded to four bytes.
#pragma once

#include "drawing/database/sink/OdGiPrimitives.h"

#include <functional>

class OdGiWorldDraw;

enum class ProxyCommand : std::int32_t {
    Circle = 2,
    CircleByPoints,
    Arc,
    ArcByPoints,
    Polyline,
    Polygon,
    Mesh,
    Shell,
    Text,
    StyledText,
    Xline,
    Ray,
    ColorIndex,
    Layer = 16,
    Linetype = 18,
    Fill = 20,
    TrueColor = 22,
    LineWeight,
    LinetypeScale,
    PushTransform = 29,
    PushBlockTransform,
    PopTransform,
    PolylineWithNormal,
    LightPolyline,
    WideText = 36,
    WideStyledText = 38,
    EllipticArc = 44,
};

namespace ProxyGraphics {

enum FillMode : std::int32_t { kFilled = 1, kUnfilled };

/// Which lists follow a shell, for its edges and then for its faces, in this order.
enum ShellList : std::uint32_t { kColors = 1, kLayers = 2, kLinetypes = 4, kMarkers = 0x20, kVisibilities = 0x40 };

/// Draws as much as can be read.
void play(QByteArrayView graphics, OdGiWorldDraw& sink);

QByteArray transformed(const QByteArray& graphics, const OdGeMatrix3d& matrix);

/// Fonts lie above the database, so whoever has them makes the runs of text, still to be placed.
using TextMeasure = std::function<OdGiText(const QString& text, const OdGiFont& font, const OdDbDatabase* database)>;
void setTextMeasure(TextMeasure measure);

/// Puts commands together.
class Builder {
public:
    void add(ProxyCommand command, QByteArrayView arguments = {});
    void addAll(QByteArrayView graphics);
    /// Empty without any command.
    QByteArray graphics() const;

private:
    QByteArray m_commands;
    std::int32_t m_count = 0;
};

} // namespace ProxyGraphics
