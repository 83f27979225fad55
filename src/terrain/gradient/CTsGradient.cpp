/*
 * Holds a colour gradient, turns it to and from text lists and bytes, and computes the colour at a
 * place from 0 to 1. The start, end and background colours stand apart from the inner pegs, which
 * AddPeg and SetPeg keep sorted by position. ColourAt relies on that order for its binary search,
 * and on SetInterpolationMethod having checked the method that it uses as an index.
 */
#include "terrain/gradient/CTsGradient.h"

#include "app/text/NumberText.h"
#include "drawing/database/files/ByteCursor.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

namespace {

/// How a ".grd" file begins. The pegs follow.
struct FileHeader {
    // toBytes fills these by place, so a change of order must be made there too.
    ColorRef background;
    ColorRef start;
    ColorRef end;
    std::int32_t useBackground;
    std::int32_t quantization;
    std::int32_t method;
    std::uint32_t pegCount;
};

struct FilePeg {
    ColorRef colour;
    float position;
};

} // namespace

int CPeg::nextId()
{
    static int counter = 0;
    return counter++;
}

CTsGradient::CTsGradient(const GradientLists& lists)
{
    const QStringList colors = lists.colors.split(';');
    const QStringList positions = lists.positions.split(';');
    if (colors.size() < positions.size())
        throw OdError(eInvalidInput, "Le dégradé a plus de positions que de couleurs");
    SetInterpolationMethod(lists.method);
    m_StartPeg.colour = ParseInt(colors.first());
    // The first and last positions are not read, and surplus colours are ignored: `255;0;128` with
    // `0;0.5;1` gives start 255, a peg of colour 0 at 0.5, and end 128.
    m_EndPeg.colour = ParseInt(colors[positions.size() - 1]);
    for (qsizetype i = 1; i + 1 < positions.size(); ++i)
        AddPeg(ParseInt(colors[i]), float(ParseDouble(positions[i])));
}

GradientLists CTsGradient::toLists() const
{
    GradientLists lists{QString::number(m_StartPeg.colour), "0", m_InterpolationMethod};
    for (const CPeg& peg : m_Pegs) {
        lists.colors += ';' + QString::number(peg.colour);
        // Written with six decimals, so a position may come back slightly changed.
        lists.positions += ';' + QString::number(peg.position, 'f');
    }
    lists.colors += ';' + QString::number(m_EndPeg.colour);
    lists.positions += ";1.0";
    return lists;
}

CTsGradient CTsGradient::fromBytes(const QByteArray& bytes)
{
    ByteCursor cursor(bytes);
    const auto header = cursor.read<FileHeader>();
    CTsGradient gradient;
    gradient.m_Background.colour = header.background;
    gradient.m_StartPeg.colour = header.start;
    gradient.m_EndPeg.colour = header.end;
    gradient.m_UseBackground = header.useBackground != 0;
    gradient.m_Quantization = header.quantization > 0 ? header.quantization : kContinuous;
    gradient.SetInterpolationMethod(header.method);
    for (std::size_t left = cursor.checkedCount(header.pegCount, sizeof(FilePeg)); left > 0; --left) {
        const auto peg = cursor.read<FilePeg>();
        gradient.AddPeg(peg.colour, peg.position);
    }
    return gradient;
}

QByteArray CTsGradient::toBytes() const
{
    QByteArray bytes;
    appendBytes(bytes, FileHeader{m_Background.colour, m_StartPeg.colour, m_EndPeg.colour, m_UseBackground,
                                  m_Quantization, m_InterpolationMethod, std::uint32_t(m_Pegs.size())});
    for (const CPeg& peg : m_Pegs)
        appendBytes(bytes, FilePeg{peg.colour, peg.position});
    return bytes;
}

void CTsGradient::checkIndex(int index) const
{
    if (index < 0 || index >= GetPegCount())
        throw OdError(eInvalidIndex);
}

CPeg CTsGradient::GetPeg(int index) const
{
    if (index < 0)
        return index == PEG_START ? m_StartPeg : index == PEG_END ? m_EndPeg : m_Background;
    checkIndex(index);
    return m_Pegs[index];
}

int CTsGradient::AddPeg(ColorRef colour, float position)
{
    m_Pegs.emplace_back();
    return SetPeg(GetPegCount() - 1, colour, position);
}

// Returns where the peg ends up, since a new position can move it: with pegs at 0.2, 0.5 and 0.8,
// setting the first to 0.6 returns 1. The start, end and background take only the colour.
int CTsGradient::SetPeg(int index, ColorRef colour, float position)
{
    if (index >= PEG_BACKGROUND && index < PEG_NONE) {
        (index == PEG_START ? m_StartPeg : index == PEG_END ? m_EndPeg : m_Background).colour = colour;
        return PEG_NONE;
    }
    checkIndex(index);
    m_Pegs[index].colour = colour;
    // NaN fails the comparison and becomes 0.
    m_Pegs[index].position = position > 0 ? std::min(position, 1.0f) : 0;
    // At most one of the two loops moves the peg. Equal positions are not swapped, so an added peg
    // goes after those at its place.
    for (; index > 0 && m_Pegs[index - 1].position > m_Pegs[index].position; --index)
        std::swap(m_Pegs[index - 1], m_Pegs[index]);
    for (; index + 1 < GetPegCount() && m_Pegs[index].position > m_Pegs[index + 1].position; ++index)
        std::swap(m_Pegs[index], m_Pegs[index + 1]);
    return index;
}

void CTsGradient::RemovePeg(int index)
{
    checkIndex(index);
    m_Pegs.erase(m_Pegs.begin() + index);
}

int CTsGradient::IndexFromId(int id) const
{
    const auto peg = std::ranges::find(m_Pegs, id, &CPeg::id);
    return peg == m_Pegs.end() ? PEG_NONE : int(peg - m_Pegs.begin());
}

void CTsGradient::SetInterpolationMethod(int method)
{
    // The cast makes a negative method huge, so one comparison refuses both ends.
    if (std::size_t(method) >= blendMethods().size())
        throw OdError(eInvalidInput, QString("Méthode d'interpolation inconnue : %1").arg(method));
    m_InterpolationMethod = method;
}

ColorRef CTsGradient::ColourAt(float t) const
{
    if (std::isnan(t))
        throw OdError(eInvalidInput);
    if (t < 0 || t > 1)
        return 0;
    // Must come before the quantization, which moves 0 to the middle of the first band.
    if (t == 0 && m_UseBackground)
        return m_Background.colour;
    if (m_Quantization != kContinuous) {
        const auto steps = float(m_Quantization);
        // The middle of the band that holds `t`: with 4 steps, 0.6 falls in band 2, counted from
        // 0, and becomes 0.625. The inner minimum puts 1 in the last band, at 0.875.
        t = std::min(std::min(std::trunc(steps * t), steps - 1) / steps + 0.5f / steps, 1.0f);
    }

    // At a peg, the span to its left counts.
    const auto following = std::ranges::lower_bound(m_Pegs, t, {}, &CPeg::position);
    // Without pegs, `following` is both begin and end, and the blend runs from start to end.
    const CPeg& from = following == m_Pegs.begin() ? m_StartPeg : following[-1];
    const CPeg& to = following == m_Pegs.end() ? m_EndPeg : *following;
    return blendMethods()[m_InterpolationMethod].blend(from.colour, to.colour, t, from.position, to.position);
}
