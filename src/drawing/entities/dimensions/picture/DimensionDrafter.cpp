/*
 * Turns dimension geometry into the lines, arcs, arrows and text position of m_picture, guided by
 * m_style and m_wishes. span(), radial() and joggedRadial() work along a DimensionTrack, on which
 * a place is a distance from the start. The text comes first: its angle, then its centre, then its
 * frame, because textReach() and isUnderText() read these back from m_picture. Arrows follow, and
 * each reports where the line meets it, so that the strokes can end there and leave a gap around
 * the text.
 */
#include "drawing/entities/dimensions/picture/DimensionDrafter.h"

#include "drawing/database/tables/OdDbDimVars.h"

namespace {

using Role = DimensionPicture::Role;

// The values are compared with the style variables by number, and by order too, as in dimjust >=
// kOverFirstExtension and dimatfit >= kTextMovesFirst. Reordering them would change the layout.
enum TextHeight { kCentred, kAbove, kOutside, kJapanese, kBelow };
enum TextAlong { kInTheMiddle, kAtFirstEnd, kAtSecondEnd, kOverFirstExtension, kOverSecondExtension };
enum WhatMovesOut { kBothMove, kArrowsMoveFirst, kTextMovesFirst, kBestFit };
enum MovedText { kTakesLineAlong, kGetsLeader, kStandsFree };

constexpr double kTiny = 1e-6;
// Halvings of the search in strokeAroundText(); forty shrink the interval by a factor of about
// 10^12.
constexpr int kHalvings = 40;

// Zero counts as positive, so a direction multiplied by the result does not vanish.
double signOf(double value)
{
    return value < 0 ? -1 : 1;
}

} // namespace

// An explicit rotation or a horizontal text ignores the line's direction. Otherwise a line at 135
// degrees gives a text at 315, while 90 stays 90 and 270 becomes 90. The tolerance keeps rounding
// from flipping a vertical text.
double DimensionDrafter::readingAngle(const OdGeVector2d& along, bool isHorizontal) const
{
    if (m_wishes.textRotation != 0 || isHorizontal)
        return m_wishes.horizontalAngle + m_wishes.textRotation;
    // Text reads from below or from the right.
    const double fromHorizontal = normalizedAngle(along.angle() - m_wishes.horizontalAngle);
    const bool isUpsideDown = fromHorizontal > kHalfPi + kTiny && fromHorizontal <= 3 * kHalfPi + kTiny;
    return normalizedAngle(along.angle() + (isUpsideDown != m_style.dimtxtdirection ? kPi : 0));
}

double DimensionDrafter::textReach(const OdGeVector2d& direction) const
{
    if (m_wishes.textSize == OdGeVector2d{})
        return 0;
    const OdGeVector2d local = direction.rotatedBy(-m_picture.textAngle);
    return (std::abs(local.x) * m_wishes.textSize.x + std::abs(local.y) * m_wishes.textSize.y) / 2 +
           std::abs(m_style.dimgap);
}

bool DimensionDrafter::isUnderText(const OdGePoint2d& point) const
{
    const OdGeVector2d right = OdGeVector2d::fromAngle(m_picture.textAngle);
    // For that text of 6 by 2, the limit across is 1.25, whereas liftOfText() raises it by 1.5, so
    // the line beneath is left whole.
    const OdGeVector2d offset = point - m_picture.textCentre;
    // Half the margin across, so that a text standing on the line is not taken to cover it.
    return std::abs(offset.dotProduct(right)) < textReach(right) &&
           std::abs(offset.crossProduct(right)) <
               (textReach(right.perpVector()) - std::abs(m_style.dimgap) / 2) * (1 - kTiny);
}

// The shift that takes a text from on the line to beside it. Centred text moves by dimtvp text
// heights; a text that is not parallel to the line gets no shift under kAbove. kOutside turns the
// shift round when it would point towards the object.
OdGeVector2d DimensionDrafter::liftOfText(const OdGeVector2d& along, const OdGeVector2d& awayFromObject) const
{
    OdGeVector2d up = OdGeVector2d::fromAngle(readingAngle(along, false)).perpVector();
    const bool isAligned = std::abs(OdGeVector2d::fromAngle(m_picture.textAngle).crossProduct(along)) < kTiny;
    if (m_style.dimtad == kCentred)
        return up * (m_style.dimtvp * m_style.dimtxt);
    if (!isAligned && m_style.dimtad == kAbove)
        return {};
    if (m_style.dimtad == kBelow || (m_style.dimtad == kOutside && up.dotProduct(awayFromObject) < 0))
        up = -up;
    return up * textReach(up);
}

void DimensionDrafter::extensionLine(int end, const OdGePoint2d& origin, const OdGePoint2d& onDimensionLine)
{
    const OdGeVector2d span = onDimensionLine - origin;
    if ((end == 0 ? m_style.dimse1 : m_style.dimse2) || span.isZeroLength())
        return;
    // With a span of 10, dimexo 1 and dimexe 2, the line runs from 1 to 12 as counted from the
    // origin. A fixed length of 4 makes it start at 6.
    double length = span.length() - m_style.dimexo;
    if (m_style.dimfxlon)
        length = std::min(length, m_style.dimfxl);
    m_picture.lines.push_back({onDimensionLine - span.normal() * length,
                               onDimensionLine + span.normal() * m_style.dimexe,
                               end == 0 ? Role::FirstExtension : Role::SecondExtension});
}

// Decides whether text and arrows go between the extension lines, and sets textAngle on the way,
// since textReach() needs it. With length 6, text 5 and arrows 4, both do not fit: kBestFit keeps
// the text in, kTextMovesFirst keeps the arrows in, and kBothMove sends both out.
DimensionDrafter::Fit DimensionDrafter::fitBetween(const DimensionTrack& track)
{
    const double length = track.length();
    const OdGeVector2d along = track.tangentAt(length / 2);
    m_picture.textAngle = readingAngle(along, m_style.dimtih);
    const double forText = 2 * textReach(along);
    // A pair of ticks takes no room along the line; one tick alone does not waive it.
    const double forArrows = m_wishes.isArrowATick[0] && m_wishes.isArrowATick[1] ? 0 : 2 * m_style.dimasz;
    const bool doArrowsFit = forArrows <= length;
    const bool doBothFit = forText + forArrows <= length;

    if (m_wishes.textCentre) {
        const double place = track.distanceOf(*m_wishes.textCentre);
        const bool isInside = place >= 0 && place <= length;
        // A text that was put on the line competes with the arrows for room; elsewhere the arrows
        // need to fit by themselves.
        return {isInside, isInside && m_style.dimtmove == kTakesLineAlong ? doBothFit || forArrows == 0 : doArrowsFit};
    }
    if (doBothFit)
        return {true, true};
    const bool mayTextStay = m_style.dimatfit == kArrowsMoveFirst || m_style.dimatfit == kBestFit;
    // dimtix holds the text inside even where it is too long, and then arrows other than ticks go
    // out.
    if (m_style.dimtix || (mayTextStay && forText <= length))
        return {true, forArrows == 0};
    return {false, forArrows == 0 || (doArrowsFit && m_style.dimatfit >= kTextMovesFirst)};
}

// A wished centre wins over the style. Next come text moved off the line, text standing over an
// extension line, and text along the track. object tells which side faces away from the measured
// thing.
void DimensionDrafter::placeText(const DimensionTrack& track, const Fit& fit, const OdGePoint2d& object)
{
    const bool isHorizontal = fit.isTextInside ? m_style.dimtih : m_style.dimtoh;
    if (m_wishes.textCentre) {
        m_picture.textCentre = *m_wishes.textCentre;
        m_picture.textAngle = readingAngle(track.tangentAt(track.distanceOf(m_picture.textCentre)), isHorizontal);
        return;
    }
    const double length = track.length();
    if (!fit.isTextInside && m_style.dimtmove != kTakesLineAlong)
        return placeTextAside(track, object);
    const bool isAtStart = m_style.dimjust == kAtFirstEnd || m_style.dimjust == kOverFirstExtension;
    const double end = isAtStart ? 0 : length;
    if (m_style.dimjust >= kOverFirstExtension) {
        const OdGeVector2d across = track.tangentAt(end).perpVector();
        // The perpendicular may point either way, so it is turned to lead away from the object.
        const OdGeVector2d outwards = across * signOf(across.dotProduct(track.pointAt(end) - object));
        m_picture.textAngle = readingAngle(outwards, false);
        m_picture.textCentre =
            track.pointAt(end) + outwards * (m_style.dimexe + textReach(outwards)) + liftOfText(outwards);
        return;
    }
    m_picture.textAngle = readingAngle(track.tangentAt(end), isHorizontal);
    // With length 20, dimasz 1 and a reach of 3, the clearance is 5: text inside goes to 5 at the
    // first end and 15 at the second, and text outside in the middle setting goes to 25.
    const double clearance = 2 * m_style.dimasz + textReach(track.tangentAt(end));
    const double outwards = isAtStart ? -1 : 1;
    double place = end + outwards * clearance;
    // Capping at half the length keeps a text justified to one end from passing the middle.
    if (fit.isTextInside)
        place = m_style.dimjust == kInTheMiddle ? length / 2 : end - outwards * std::min(clearance, length / 2);
    // On an arc the tangent differs from that at the end, so the angle is taken again before the
    // lift is computed.
    m_picture.textAngle = readingAngle(track.tangentAt(place), isHorizontal);
    m_picture.textCentre = track.pointAt(place) + liftOfText(track.tangentAt(place), track.pointAt(place) - object);
}

void DimensionDrafter::placeTextAside(const DimensionTrack& track, const OdGePoint2d& object)
{
    const OdGePoint2d middle = track.pointAt(track.length() / 2);
    const OdGeVector2d along = track.tangentAt(track.length() / 2);
    const OdGeVector2d outwards = along.perpVector() * signOf(along.crossProduct(middle - object));
    m_picture.textAngle = readingAngle(along, m_style.dimtoh);
    const OdGeVector2d right = OdGeVector2d::fromAngle(m_picture.textAngle);
    m_picture.textCentre = middle + outwards * (m_style.dimexe + m_style.dimtxt / 2 + textReach(outwards));
    // Shifting by half the width puts the near edge of the text over the middle of the line, which
    // leaves the leader something to run to.
    if (m_style.dimtmove == kGetsLeader)
        m_picture.textCentre += right * textReach(right) + liftOfText(right);
}

// Adds an arrowhead and returns the place where the line should meet it. With length 10 and dimasz
// 2, an inside arrow at the second end returns 8; a tick with dimdle 1 returns 11, past the tip.
double DimensionDrafter::arrow(const DimensionTrack& track, int end, bool isInside)
{
    const double tip = end == 0 ? 0 : track.length();
    const double towardsTail = (end == 0) == isInside ? 1 : -1;
    const double tail = tip + towardsTail * m_style.dimasz;
    const bool isTick = m_wishes.isArrowATick[end];
    // Halfway between tip and tail the tangent of a circle is parallel to their chord, so both
    // ends of the arrowhead lie on the arc.
    const bool isAlongChord = track.isCurved() && !isTick;
    const OdGeVector2d direction = track.tangentAt(isAlongChord ? (tip + tail) / 2 : tip) * -towardsTail;
    m_picture.arrows.push_back({track.pointAt(tip), direction, end});
    return isTick ? tip - towardsTail * m_style.dimdle : tail;
}

void DimensionDrafter::stroke(const DimensionTrack& track, double from, double to)
{
    // Reversed or vanishing ranges draw nothing, and callers count on this instead of testing
    // first.
    if (to - from <= kTiny * m_style.dimtxt)
        return;
    if (track.isCurved())
        m_picture.arcs.push_back({track.centre(), track.radius(), track.angleAt(from), track.angleAt(to)});
    else
        m_picture.lines.push_back({track.pointAt(from), track.pointAt(to)});
}

// With a text at 10 that reaches 3.5, a line from 0 to 20 becomes 0 to 6.5 and 13.5 to 20.
void DimensionDrafter::strokeAroundText(const DimensionTrack& track, double from, double to)
{
    const double middle = track.distanceOf(m_picture.textCentre);
    if (!isUnderText(track.pointAt(middle)))
        return stroke(track, from, to);
    // Bisects between a covered and an uncovered place. If the far end is covered as well, the
    // result stays at that end and stroke() drops the empty piece.
    const auto edgeTowards = [&](double outside) {
        double inside = middle;
        for (int i = 0; i < kHalvings; ++i) {
            const double between = (inside + outside) / 2;
            (isUnderText(track.pointAt(between)) ? inside : outside) = between;
        }
        return outside;
    };
    if (from < middle)
        stroke(track, from, std::min(to, edgeTowards(from)));
    if (to > middle)
        stroke(track, std::max(from, edgeTowards(to)), to);
}

// How far the line must run to carry a text beyond its ends. A text on the line needs just its
// centre, since the stroke is cut there; a text beside the line at 25 with half width 3 needs 28,
// and one at -5 needs -8.
double DimensionDrafter::reachForText(const DimensionTrack& track) const
{
    const double place = track.distanceOf(m_picture.textCentre);
    if (isUnderText(track.pointAt(place)))
        return place;
    return place + signOf(place) * (textReach(track.tangentAt(place)) - std::abs(m_style.dimgap));
}

void DimensionDrafter::span(const DimensionTrack& track, const OdGePoint2d& object)
{
    const Fit fit = fitBetween(track);
    placeText(track, fit, object);
    frameText();

    const double length = track.length();
    const double textPlace = track.distanceOf(m_picture.textCentre);
    const bool isTextMoved = (m_wishes.textCentre || !fit.isTextInside) && m_style.dimtmove != kTakesLineAlong;
    // Text close to the line gets no leader.
    if (isTextMoved && m_style.dimtmove == kGetsLeader &&
        m_picture.textCentre.distanceTo(track.pointAt(textPlace)) > m_style.dimtxt + std::abs(m_style.dimgap))
        leaderToText(track.pointAt(length / 2));

    // The line is drawn in two halves, since each can be suppressed.
    const bool isSuppressed[] = {m_style.dimsd1, m_style.dimsd2};
    // Both halves start out empty at the middle. An unsuppressed end pulls its own entry out to
    // the tip or the arrow's tail, so a suppressed half stays undrawn.
    std::array<double, 2> inner{length / 2, length / 2};
    for (const int end : {0, 1}) {
        // A flip request reverses what the fit decided for this end alone.
        const bool isInside = fit.areArrowsInside != m_wishes.isArrowFlipped[end];
        const double tip = end * length;
        const double outwards = end == 0 ? -1 : 1;
        if (isSuppressed[end])
            continue;
        inner[end] = tip;
        if (!isInside && m_style.dimsoxd && fit.isTextInside)
            continue;
        const double tail = arrow(track, end, isInside);
        double outerEnd = tip;
        if (isInside)
            inner[end] = tail;
        else
            outerEnd = tip + outwards * 2 * m_style.dimasz;
        if (!isTextMoved && (textPlace - tip) * outwards > kTiny * m_style.dimtxt)
            outerEnd = tip + outwards * std::max((outerEnd - tip) * outwards, (reachForText(track) - tip) * outwards);
        const double outerStart = isInside ? tip : tail;
        strokeAroundText(track, std::min(outerStart, outerEnd), std::max(outerStart, outerEnd));
    }
    if (fit.areArrowsInside || m_style.dimtofl)
        strokeAroundText(track, inner[0], inner[1]);
}

// Draws a slanted line to a knee and a level one to the text. Centred text is met at its near
// edge; raised text is underlined to its far edge.
void DimensionDrafter::leaderToText(const OdGePoint2d& from)
{
    const OdGeVector2d right = OdGeVector2d::fromAngle(m_picture.textAngle);
    const OdGeVector2d onwards = right * signOf(right.dotProduct(m_picture.textCentre - from));
    const OdGePoint2d middle = m_picture.textCentre - liftOfText(right);
    const OdGePoint2d nearEdge = middle - onwards * textReach(right);
    // The level part is at most dimasz long and is shortened so that the knee does not fall behind
    // the starting point.
    const OdGePoint2d knee =
        nearEdge - onwards * std::min(m_style.dimasz, std::max(0.0, onwards.dotProduct(nearEdge - from)));
    m_picture.lines.push_back({from, knee});
    m_picture.lines.push_back({knee, isUnderText(middle) ? nearEdge : middle + onwards * textReach(right)});
}

void DimensionDrafter::radial(const OdGePoint2d& start, const OdGePoint2d& chordPoint, double leaderLength,
                              bool isDiameter)
{
    const double length = start.distanceTo(chordPoint);
    // Coinciding points have no direction, so X stands in and the division by zero is avoided.
    const OdGeVector2d outwards = length > 0 ? (chordPoint - start) / length : OdGeVector2d{1, 0};
    const DimensionTrack track = DimensionTrack::straight(start, outwards, length);
    double place = m_style.dimtix ? length / 2 : length + std::max(leaderLength, 2 * m_style.dimasz);
    if (m_wishes.textCentre)
        place = track.distanceOf(*m_wishes.textCentre);
    // Swapping the ends lets the rest assume that the text lies on the chord point's side: with
    // length 10, a place of -3 becomes 13.
    if (isDiameter && place < -kTiny * length) // the text stands beyond the other end
        return radial(chordPoint, start, leaderLength, true);

    const bool isInside = place <= length;
    m_picture.textAngle = readingAngle(outwards, isInside ? m_style.dimtih : m_style.dimtoh);
    const OdGeVector2d right = OdGeVector2d::fromAngle(m_picture.textAngle);
    // A knee is needed when the outside text does not run parallel to the radius line.
    const bool hasKnee = !isInside && std::abs(right.crossProduct(outwards)) > kTiny;
    const OdGeVector2d onwards = right * signOf(right.dotProduct(outwards));
    const double beyond = isInside ? 0 : textReach(right) + (hasKnee ? m_style.dimasz : 0);
    m_picture.textCentre =
        m_wishes.textCentre.value_or(track.pointAt(place) + onwards * beyond + liftOfText(hasKnee ? right : outwards));
    frameText();

    const bool isArrowInside = isInside != m_wishes.isArrowFlipped[1];
    const double tail = arrow(track, 1, isArrowInside);
    const bool crossesCircle = isInside || m_style.dimtofl;
    if (crossesCircle) {
        // A radius line reaches back past the centre if the text stands there; a diameter gets a
        // second arrow instead.
        const double from = isDiameter ? arrow(track, 0, isArrowInside) : std::min(0.0, place);
        if (from < 0 && isDiameter)
            stroke(track, from - m_style.dimasz, from);
        strokeAroundText(track, isDiameter ? std::max(0.0, from) : from, std::min(tail, length));
    } else {
        centreMark(isDiameter ? track.pointAt(length / 2) : start, isDiameter ? length / 2 : length);
    }
    const double outerStart = std::max(tail, length);
    // Text inside leaves at most a short tail behind an outside arrow; text outside is joined by a
    // leader or by the extended line.
    if (isInside)
        stroke(track, outerStart, isArrowInside ? length : tail + m_style.dimasz);
    else if (hasKnee && !isUnderText(track.pointAt(track.distanceOf(m_picture.textCentre))))
        leaderToText(track.pointAt(outerStart));
    else
        strokeAroundText(track, outerStart, reachForText(track));
}

void DimensionDrafter::joggedRadial(const OdGePoint2d& falseCentre, const OdGePoint2d& jog,
                                    const OdGePoint2d& chordPoint, const OdGeVector2d& outwards)
{
    const double sideways = outwards.crossProduct(falseCentre - chordPoint);
    // The lower bound keeps the tangent away from zero and the jog from stretching without limit.
    const double slope = std::tan(std::clamp(m_style.dimjogang, toRadians(5), kHalfPi));
    // With the false centre 4 to the side and a jog angle of 45 degrees this is 2, so the jog
    // covers 4 along the radius and 4 across it.
    const double halfOverlap = std::abs(sideways) / slope / 2;
    const OdGePoint2d besideJog = chordPoint + outwards * outwards.dotProduct(jog - chordPoint);
    const OdGePoint2d onRadius = besideJog - outwards * halfOverlap;
    const OdGePoint2d onParallel = besideJog + outwards * halfOverlap + outwards.perpVector() * sideways;
    m_picture.lines.push_back({falseCentre, onParallel});
    m_picture.lines.push_back({onParallel, onRadius});

    const DimensionTrack track =
        DimensionTrack::straight(onRadius, outwards, outwards.dotProduct(chordPoint - onRadius));
    m_picture.textAngle = readingAngle(outwards, m_style.dimtih);
    m_picture.textCentre = m_wishes.textCentre.value_or(track.pointAt(track.length() / 2) + liftOfText(outwards));
    frameText();
    // A jog beyond the chord point makes the track's length negative, and the arrow is then turned
    // round.
    const double tail = arrow(track, 1, track.length() >= 0);
    strokeAroundText(track, std::min(0.0, tail), std::max(0.0, tail));
    if (track.distanceOf(m_picture.textCentre) > std::max(0.0, track.length()))
        strokeAroundText(track, std::max(0.0, track.length()), reachForText(track));
}

void DimensionDrafter::ordinate(const OdGePoint2d& feature, const OdGePoint2d& leaderEnd, const OdGeVector2d& axis)
{
    const OdGeVector2d onwards = axis * signOf(axis.dotProduct(leaderEnd - feature));
    m_picture.textAngle = readingAngle(onwards, false);
    m_picture.textCentre = m_wishes.textCentre.value_or(leaderEnd + onwards * textReach(onwards) + liftOfText(onwards));
    frameText();

    const double leg = 2 * m_style.dimasz;
    const double length = onwards.dotProduct(leaderEnd - feature);
    OdGePoint2dArray path{feature + onwards * m_style.dimexo};
    // Feature and leader end out of line call for two bends. With dimasz 1 and length 10 they lie
    // at 6 and 8; with length 5 they lie at 2 and 3.
    if (std::abs(onwards.crossProduct(leaderEnd - feature)) > kTiny * m_style.dimtxt) {
        path.push_back(feature + onwards * std::max(length - 2 * leg, leg));
        path.push_back(leaderEnd - onwards * leg);
    }
    const bool isTextOnLeader = m_style.dimtad != kCentred;
    // Text beside the leader is underlined over its full width, while centred text begins where
    // the leader ends.
    path.push_back(leaderEnd + onwards * (isTextOnLeader ? 2 * textReach(onwards) : 0));
    for (std::size_t i = 1; i < path.size(); ++i)
        m_picture.lines.push_back({path[i - 1], path[i], Role::FirstExtension});
}

// Needs the text's centre and angle to be set already. With a text of 6 by 2 and dimtxt 1, the
// half circle is centred 0.5 above the middle, or 2.5 to its left, which keeps it within the box.
void DimensionDrafter::arcSymbol(bool isAbove)
{
    if (m_wishes.textSize == OdGeVector2d{})
        return;
    const double radius = m_style.dimtxt / 2;
    const OdGeVector2d half = m_wishes.textSize / 2;
    const OdGeVector2d offset = isAbove ? OdGeVector2d{0, half.y - radius} : OdGeVector2d{radius - half.x, 0};
    const double angle = m_picture.textAngle;
    m_picture.arcs.push_back({m_picture.textCentre + offset.rotatedBy(angle), radius, angle, angle + kPi, Role::Text});
}

// A positive dimcen gives a cross, a negative one adds centre lines, and zero gives nothing. For
// -1 and radius 10 the cross reaches 1 each way and the arms run from 2 to 11.
void DimensionDrafter::centreMark(const OdGePoint2d& centre, double radius)
{
    const double size = std::abs(m_style.dimcen);
    if (size == 0)
        return;
    const OdGeVector2d right = OdGeVector2d::fromAngle(m_wishes.horizontalAngle);
    for (const OdGeVector2d& axis : {right, right.perpVector()}) {
        m_picture.lines.push_back({centre - axis * size, centre + axis * size, Role::FirstExtension});
        if (m_style.dimcen > 0 || radius <= size)
            continue;
        for (const OdGeVector2d& arm : {axis, -axis})
            m_picture.lines.push_back({centre + arm * 2 * size, centre + arm * (radius + size), Role::FirstExtension});
    }
}

/// A negative gap asks for the box of a basic dimension.
void DimensionDrafter::frameText()
{
    if (m_style.dimgap >= 0 || m_wishes.textSize == OdGeVector2d{})
        return;
    const OdGeVector2d unit = OdGeVector2d::fromAngle(m_picture.textAngle);
    // textReach() already includes the gap, so the box stands that far off the text.
    const OdGeVector2d right = unit * textReach(unit);
    const OdGeVector2d up = unit.perpVector() * textReach(unit.perpVector());
    const OdGeVector2d corners[] = {-right - up, right - up, right + up, up - right};
    for (int i = 0; i < 4; ++i)
        m_picture.lines.push_back({m_picture.textCentre + corners[i], m_picture.textCentre + corners[(i + 1) % 4]});
}
