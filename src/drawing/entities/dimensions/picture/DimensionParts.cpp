/*
 * Gives each line, arc, arrow and text of a finished picture its colour, linetype and lineweight
 * from the style and adds it to a part list. Points stay in the dimension's plane, at the default
 * height. Lines and arcs go in first, then arrows, then the text, which is turned about its centre
 * and may get a filled background. The test for ticks picks the arrow block just as the drawing of
 * arrows does, so line ends and arrowheads agree.
 */
#include "drawing/entities/dimensions/picture/DimensionParts.h"

#include "drawing/database/tables/OdDbDimVars.h"
#include "drawing/entities/annotation/PartList.h"
#include "drawing/entities/curves/OdDbArc.h"
#include "drawing/entities/dimensions/picture/DimensionPicture.h"

namespace {

using Role = DimensionPicture::Role;

enum TextFill { kNoFill, kFillWithBackground, kFillWithColor };

// Both ends share one block unless the style asks for separate ones; only then does `end` matter.
OdDbObjectId arrowBlock(const OdDbDimVars& style, int end)
{
    return !style.dimsah ? style.dimblk : end == 0 ? style.dimblk1 : style.dimblk2;
}

Pen penFor(Role role, const OdDbDimVars& style)
{
    if (role == Role::Text)
        return {style.dimclrt};
    if (role == Role::DimensionLine)
        return {style.dimclrd, style.dimltype, OdDb::LineWeight(style.dimlwd)};
    return {style.dimclre, role == Role::FirstExtension ? style.dimltex1 : style.dimltex2,
            OdDb::LineWeight(style.dimlwe)};
}

void addArrow(PartList& parts, const DimensionPicture::Arrow& arrow, const OdDbDimVars& style)
{
    Pen pen = penFor(Role::DimensionLine, style);
    // The arrow takes the dimension line's colour and weight but not its linetype, so a dashed
    // line does not get a dashed arrowhead.
    pen.linetype = {};
    // A tick size above zero overrides the arrow blocks. With direction (1, 0) and size 2 the
    // stroke runs from (-2, -2) to (2, 2) about the tip.
    if (style.dimtsz > 0) {
        const OdGeVector2d half = (arrow.direction + arrow.direction.perpVector()) * style.dimtsz;
        return parts.addLines({(arrow.tip - half).atHeight(), (arrow.tip + half).atHeight()}, pen);
    }
    parts.addArrowhead(arrowBlock(style, arrow.end), arrow.tip.atHeight(), {arrow.direction.x, arrow.direction.y, 0},
                       OdGeVector3d::kZAxis, style.dimasz, pen);
}

MTextBody::Background backgroundFor(const OdDbDimVars& style)
{
    using Background = MTextBody::Background;
    // The text height is a divisor below, so it must be positive.
    if (style.dimtfill == kNoFill || !(style.dimtxt > 0))
        return {};
    // The factor is relative to the text height: a gap of 1 around text 4 high gives 1.25. The gap
    // may be negative, hence its absolute value.
    return {Background::kFilled | (style.dimtfill == kFillWithBackground ? Background::kInWindowColor : 0),
            1 + std::abs(style.dimgap) / style.dimtxt, style.dimtfillclr};
}

} // namespace

bool endsInTick(const OdDbDimVars& style, int end)
{
    return style.dimtsz > 0 || isTickLike(arrowBlock(style, end));
}

void addDimensionParts(PartList& parts, const DimensionPicture& picture, MTextBody text, const OdDbDimVars& style)
{
    for (const DimensionPicture::Line& line : picture.lines)
        parts.addLines({line.from.atHeight(), line.to.atHeight()}, penFor(line.role, style));
    for (const DimensionPicture::Arc& arc : picture.arcs) {
        const auto part = OdDbArc::createObject();
        part->setCenter(arc.centre.atHeight());
        part->setRadius(arc.radius);
        part->setStartAngle(normalizedAngle(arc.startAngle));
        part->setEndAngle(normalizedAngle(arc.endAngle));
        parts.add(part, penFor(arc.role, style));
    }
    for (const DimensionPicture::Arrow& arrow : picture.arrows)
        addArrow(parts, arrow, style);

    // The offset is in the text's own directions, so it must be turned by the text angle before it
    // is added to the centre.
    text.location = (picture.textCentre + text.location.convert2d().asVector().rotatedBy(picture.textAngle)).atHeight();
    text.direction = {std::cos(picture.textAngle), std::sin(picture.textAngle), 0};
    text.background = backgroundFor(style);
    parts.addText(text, style.dimclrt);
}
