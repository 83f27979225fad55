// A colour ramp from position 0 to 1: a start colour, an end colour, pegs between them and a way to blend.
// A wrong index, method or file throws OdError and changes nothing.
#pragma once

#include "terrain/gradient/ColorBlend.h"

#include <vector>

struct CPeg {
    ColorRef colour = 0;
    float position = 0;
    /// Finds the peg again after the list has been sorted. Copies share it, and no file holds it.
    int id = nextId();

    static int nextId();
};

/// The indexes of the pegs that are not in the list.
enum SpecialPeg { PEG_BACKGROUND = -4, PEG_START, PEG_END, PEG_NONE };

/// A gradient as settings hold it: "255;65280;16711680" and "0;0.5;1.0".
struct GradientLists {
    QString colors = "0;16777215";
    QString positions = "0;1.0";
    int method = 4;
};

class CTsGradient {
public:
    CTsGradient() = default;
    /// The positions say how many colours count; there must be that many.
    explicit CTsGradient(const GradientLists& lists);
    GradientLists toLists() const;

    /// The contents of a ".grd" file.
    static CTsGradient fromBytes(const QByteArray& bytes);
    QByteArray toBytes() const;

    int GetPegCount() const { return int(m_Pegs.size()); }
    CPeg GetPeg(int index) const;
    /// Both keep the position within 0 to 1 and the list in order, and return the peg's new index.
    int AddPeg(ColorRef colour, float position);
    /// A special peg only takes the colour, and gives PEG_NONE.
    int SetPeg(int index, ColorRef colour, float position);
    void RemovePeg(int index);
    int IndexFromId(int id) const;

    int GetInterpolationMethod() const { return m_InterpolationMethod; }
    void SetInterpolationMethod(int method);

    /// Black outside 0 to 1.
    ColorRef ColourAt(float position) const;

    CPeg m_StartPeg{0x000000, 0};
    CPeg m_EndPeg{0xFFFFFF, 1};
    /// Takes the place of the colour at position 0, if it is used.
    CPeg m_Background;
    bool m_UseBackground = false;

private:
    static constexpr int kContinuous = -1;

    void checkIndex(int index) const;

    std::vector<CPeg> m_Pegs;
    /// The number of flat steps.
    int m_Quantization = kContinuous;
    int m_InterpolationMethod = GradientLists().method;
};
