// A plot style table: colour-dependent (.ctb, a style for each of the 255 index colours) or named (.stb, styles that
// entities and layers name). The file is a short text header and a zlib stream of nested `key=value` lines.
#pragma once

#include "drawing/display/scene/RenderOptions.h"

#include <QString>

#include <map>
#include <optional>
#include <vector>

struct PlotStyle {
    QString name;
    /// None plots the object's own colour.
    std::optional<QRgb> colour;
    /// Grey levels in place of colours.
    bool isGreyscale = false;
    /// 100 plots the colour as it is; less fades it towards the paper.
    int screening = 100;
    /// Hundredths of a millimetre; none plots the object's own.
    std::optional<int> lineWeight;
};

class PlotStyleTable {
public:
    /// Plots every colour black: the table behind the monochrome colour policy.
    static PlotStyleTable monochrome(bool isColourDependent);
    /// Throws OdError(eInvalidInput) for a file that is not a plot style table.
    static PlotStyleTable read(const QByteArray& file, bool isColourDependent);
    QByteArray write() const;

    bool isColourDependent() const { return m_isColourDependent; }
    const QString& description() const { return m_description; }
    const std::vector<PlotStyle>& styles() const { return m_styles; }

    /// The style that applies to these traits: by index colour, or by the name of the plot style.
    const PlotStyle* styleFor(const ResolvedTraits& traits, const QString& styleName) const;
    void apply(ResolvedTraits& traits, const QString& styleName) const;
    /// For the renderer; names of named styles come from the drawing.
    Restyle restyle() const;

private:
    bool m_isColourDependent = true;
    QString m_description;
    std::vector<PlotStyle> m_styles;
};

/// What colours become under the PDF export's colour policies.
QRgb toGrey(QRgb colour);
