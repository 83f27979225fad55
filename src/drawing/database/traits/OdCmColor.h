// Colours, transparency and lineweights as drawings store them.
#pragma once

#include <QRgb>
#include <QString>

#include <cstdint>
#include <memory>
#include <span>

/// The red, green and blue of an index colour. Colour 7 is black on a light background and white on a dark one.
QRgb odIndexColor(int index, bool onLightBackground = false);

/// By layer, by block, one of 255 index colours, or a true colour.
class OdCmEntityColor {
public:
    enum Method : std::uint8_t { kByLayer = 0xC0, kByBlock, kByColor, kByACI, kForeground = 0xC5, kNone = 0xC8 };
    static constexpr int kIndexByBlock = 0;
    static constexpr int kIndexByLayer = 256;
    static constexpr int kIndexNone = 257;

    /// By layer.
    constexpr OdCmEntityColor() = default;
    static OdCmEntityColor fromIndex(int index);
    /// A method is no index (kByLayer is 192): see kIndexByLayer and kIndexByBlock.
    static OdCmEntityColor fromIndex(Method) = delete;
    static constexpr OdCmEntityColor fromRgb(QRgb rgb) { return fromPacked(kByColor << 24 | (rgb & 0xFFFFFF)); }
    static constexpr OdCmEntityColor fromRgb(int red, int green, int blue) { return fromRgb(qRgb(red, green, blue)); }
    static constexpr OdCmEntityColor byBlock() { return fromPacked(kByBlock << 24); }
    /// The method in the high byte, as in DWG.
    static constexpr OdCmEntityColor fromPacked(std::uint32_t packed)
    {
        OdCmEntityColor color;
        color.m_packed = packed;
        return color;
    }

    bool operator==(const OdCmEntityColor&) const = default;
    std::uint32_t packed() const { return m_packed; }
    Method colorMethod() const { return Method(m_packed >> 24); }
    bool isByLayer() const { return colorMethod() == kByLayer; }
    bool isByBlock() const { return colorMethod() == kByBlock; }
    bool isByColor() const { return colorMethod() == kByColor; }

    /// 0 to 257; for a true colour, the nearest index colour.
    int colorIndex() const;
    /// By layer and by block give colour 7: resolve them first.
    QRgb rgb(bool onLightBackground = false) const;

private:
    std::uint32_t m_packed = std::uint32_t(kByLayer) << 24;
};

/// A colour that may also have a name in a colour book.
class OdCmColor : public OdCmEntityColor {
public:
    OdCmColor() = default;
    OdCmColor(const OdCmEntityColor& color) : OdCmEntityColor(color) {}

    bool operator==(const OdCmColor& other) const;
    bool operator==(const OdCmEntityColor& other) const { return packed() == other.packed(); }
    QString colorName() const { return m_names ? m_names->first : QString(); }
    QString bookName() const { return m_names ? m_names->second : QString(); }
    void setNames(const QString& colorName, const QString& bookName);

private:
    std::shared_ptr<const std::pair<QString, QString>> m_names;
};

struct OdCmTransparency {
    /// As in files: 0 by layer, 0x01000000 by block, 0x020000AA with the opacity in the low byte.
    std::uint32_t packed = 0;

    static constexpr OdCmTransparency byBlock() { return {0x01000000}; }
    static constexpr OdCmTransparency fromAlpha(std::uint8_t alpha) { return {0x02000000u | alpha}; }
    /// 0 is opaque, 100 invisible.
    static OdCmTransparency fromPercent(double percent);

    bool operator==(const OdCmTransparency&) const = default;
    bool isByLayer() const { return packed >> 24 == 0; }
    bool isByBlock() const { return packed >> 24 == 1; }
    /// 255 when by layer or by block.
    std::uint8_t alpha() const { return packed >> 24 < 2 ? 255 : packed & 0xFF; }
    int percent() const;
};

namespace OdDb {

/// Hundredths of a millimetre, or one of these.
enum LineWeight : std::int16_t { kLnWtByLwDefault = -3, kLnWtByBlock = -2, kLnWtByLayer = -1 };

/// The 24 weights that a drawing can hold, from 0 to 211.
std::span<const std::int16_t> standardLineWeights();
/// DWG stores a weight as a 5-bit index.
int lineWeightIndex(LineWeight weight);
LineWeight lineWeightFromIndex(int index);

} // namespace OdDb
