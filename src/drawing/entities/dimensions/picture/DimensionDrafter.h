// The draughtsman's rules that all kinds of dimension share: whether text and arrows fit between the extension
// lines, where the text goes and which way it reads, and where the dimension line stops for it.
#pragma once

#include "drawing/entities/dimensions/picture/DimensionPicture.h"
#include "drawing/entities/dimensions/picture/DimensionTrack.h"

#include <array>
#include <optional>

struct OdDbDimVars;

/// Everything about one dimension's text and arrows that is not in its style.
struct DimensionWishes {
    /// Zero for a hidden text.
    OdGeVector2d textSize;
    /// Nothing: at its default place.
    std::optional<OdGePoint2d> textCentre;
    /// Zero: as the style says.
    double textRotation = 0;
    /// The direction that counts as horizontal.
    double horizontalAngle = 0;
    std::array<bool, 2> isArrowFlipped{};
    /// Whether the line runs through the arrowhead, as through a tick, rather than up to its tail.
    std::array<bool, 2> isArrowATick{};
};

class DimensionDrafter {
public:
    /// The style's sizes are taken as they are: the overall scale has been applied.
    DimensionDrafter(const OdDbDimVars& style, const DimensionWishes& wishes) : m_style(style), m_wishes(wishes) {}

    const OdDbDimVars& style() const { return m_style; }
    DimensionPicture& picture() { return m_picture; }

    /// `end` is 0 or 1.
    void extensionLine(int end, const OdGePoint2d& origin, const OdGePoint2d& onDimensionLine);
    /// The dimension line with both arrows and the text. `object` is a point on the side of what is measured.
    void span(const DimensionTrack& track, const OdGePoint2d& object);
    /// From the centre, or for a diameter from the far side, to the arrow on the circle.
    void radial(const OdGePoint2d& start, const OdGePoint2d& chordPoint, double leaderLength, bool isDiameter);
    /// The same with a zigzag at `jog`, from a false centre.
    void joggedRadial(const OdGePoint2d& falseCentre, const OdGePoint2d& jog, const OdGePoint2d& chordPoint,
                      const OdGeVector2d& outwards);
    /// `axis` is the unit vector along which the leader runs, either way.
    void ordinate(const OdGePoint2d& feature, const OdGePoint2d& leaderEnd, const OdGeVector2d& axis);
    /// The little arch of an arc length, for which the text's size leaves room above or in front.
    void arcSymbol(bool isAbove);

private:
    struct Fit {
        bool isTextInside;
        bool areArrowsInside;
    };

    double readingAngle(const OdGeVector2d& along, bool isHorizontal) const;
    /// From the text's centre to the edge of its margin.
    double textReach(const OdGeVector2d& direction) const;
    bool isUnderText(const OdGePoint2d& point) const;
    OdGeVector2d liftOfText(const OdGeVector2d& along, const OdGeVector2d& awayFromObject = {}) const;

    Fit fitBetween(const DimensionTrack& track);
    void placeText(const DimensionTrack& track, const Fit& fit, const OdGePoint2d& object);
    /// Where a text goes that does not fit and may leave its line.
    void placeTextAside(const DimensionTrack& track, const OdGePoint2d& object);
    /// Returns the place where the line meets the arrow.
    double arrow(const DimensionTrack& track, int end, bool isInside);
    void stroke(const DimensionTrack& track, double from, double to);
    void strokeAroundText(const DimensionTrack& track, double from, double to);
    /// How far along the track the line must go to reach a text outside.
    double reachForText(const DimensionTrack& track) const;
    void leaderToText(const OdGePoint2d& from);
    void centreMark(const OdGePoint2d& centre, double radius);
    void frameText();

    const OdDbDimVars& m_style;
    DimensionWishes m_wishes;
    DimensionPicture m_picture;
};
