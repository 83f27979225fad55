/*
 * Places a run of characters by its fields, files those fields and draws the result. Position and
 * alignment point are kept in the plane of the normal, and toWorld and toPlane cross between that
 * and the world. edit marks the text for justifying, and afterModify then derives the start from
 * the alignment point, or the size or stretch that fills the span between the two points. Drawing,
 * bounds and centre go through placedRun, which justifies a copy of the fields and so does not
 * wait for afterModify.
 */
#include "drawing/entities/text/OdDbText.h"

#include "drawing/database/OdDbDatabase.h"
#include "drawing/database/OdDbHeaderVariables.h"
#include "drawing/database/sink/OdGiWorldDraw.h"
#include "drawing/database/tables/OdDbTextStyleTableRecord.h"
#include "drawing/entities/text/Lettering.h"
#include "drawing/text/Font.h"
#include "drawing/text/SpecialCodes.h"
#include "drawing/text/TextRun.h"

ODRX_DEFINE(OdDbText, OdDbEntity, {.name = "AcDbText", .dxfName = "TEXT", .dwgType = 1})

namespace {

/// From the 2000 format on, a set bit says that the field has its default and is left out.
enum Omitted {
    kNoElevation = 1,
    kNoAlignmentPoint = 2,
    kNoOblique = 4,
    kNoRotation = 8,
    kNoWidthFactor = 16,
    kNoMirroring = 32,
    kNoHorizontalMode = 64,
    kNoVerticalMode = 128,
};

/// The point of a run that lies on the alignment point, in glyph space.
OdGeVector2d anchorOf(const OdGiText& run, OdDb::TextHorzMode horizontal, OdDb::TextVertMode vertical)
{
    const OdGeExtents2d& box = run.box;
    if (horizontal == OdDb::kTextMid)
        return box.center().asVector();
    // The part of the run that lies before the anchor: 0.5 for centred, 1 for right and 0 for the
    // other modes.
    const double share = horizontal == OdDb::kTextCenter ? 0.5 : horizontal == OdDb::kTextRight;
    // A vertical run extends downwards, so the share applies to its lowest y and the vertical mode
    // is ignored.
    if (run.isVertical)
        return {0, box.min.y * share};
    if (vertical == OdDb::kTextBottom)
        return {box.max.x * share, -Font::of(run.font).descent()};
    // Capitals are 1 high in glyph space, which puts the middle at 0.5, the top at 1 and the
    // baseline at 0.
    return {box.max.x * share, vertical == OdDb::kTextVertMid ? 0.5 : vertical == OdDb::kTextTop};
}

} // namespace

OdDbText::Fields& OdDbText::edit()
{
    // Callers write through the returned reference only after the flag is set, so the justifying
    // itself has to wait for afterModify.
    assertWriteEnabled();
    m_needsJustifying = true;
    return m_text;
}

OdGePoint3d OdDbText::toWorld(const OdGePoint3d& point) const
{
    return normal() == OdGeVector3d::kZAxis ? point : OdGeMatrix3d::planeToWorld(normal()) * point;
}

OdGePoint3d OdDbText::toPlane(const OdGePoint3d& point) const
{
    return normal() == OdGeVector3d::kZAxis ? point : OdGeMatrix3d::worldToPlane(normal()) * point;
}

void OdDbText::setNormal(const OdGeVector3d& normal)
{
    // Both points are taken in world coordinates first and put back under the new normal. Without
    // that, the same plane coordinates would mean another place in the world.
    const OdGePoint3d start = position();
    const OdGePoint3d anchor = alignmentPoint();
    edit().normal = normal.normal();
    setPosition(start);
    setAlignmentPoint(anchor);
}

void OdDbText::setHeight(double height)
{
    edit().height = checkedSize(height);
}

void OdDbText::setWidthFactor(double factor)
{
    edit().widthFactor = checkedSize(factor);
}

void OdDbText::setMirroring(Mirroring which, bool isMirrored)
{
    edit().mirroring = isMirrored ? m_text.mirroring | which : m_text.mirroring & ~which;
}

bool OdDbText::runsBetweenItsPoints() const
{
    return horizontalMode() == OdDb::kTextAlign || horizontalMode() == OdDb::kTextFit;
}

OdGeMatrix3d OdDbText::Fields::placement() const
{
    // Maps glyph space to the plane of the text. With height 2, width factor 0.5 and no rotation
    // or slant, x becomes (1, 0) and y (0, 2), so the glyph point (3, 1) lands at (3, 2) from the
    // position. The slant leans y along the direction of writing by the full height, not by the
    // narrowed width. A width factor of zero or less counts as 1.
    const OdGeVector2d along = OdGeVector2d::fromAngle(rotation);
    const OdGeVector2d right = along * (mirroring & kBackwards ? -height : height);
    const OdGeVector2d up = along.perpVector() * (mirroring & kUpsideDown ? -height : height);
    const OdGeVector2d x = right * (widthFactor > 0 ? widthFactor : 1);
    const OdGeVector2d y = up + right * std::tan(oblique);
    return OdGeMatrix3d::coordSystem(position, {x.x, x.y, 0}, {y.x, y.y, 0}, {0, 0, height});
}

OdDbText::Fields OdDbText::justified(const OdGiText& run) const
{
    Fields text = m_text;
    if (isDefaultAlignment())
        return text;
    if (!runsBetweenItsPoints()) {
        const OdGeVector2d anchor = anchorOf(run, horizontalMode(), verticalMode());
        // The slant is left out while the offset is worked out, so an oblique text starts where an
        // upright one would. It is put back before the fields are returned.
        text.oblique = 0;
        // A centred run 10 wide at height 2 has its anchor at (5, 0), so it starts 10 units before
        // the alignment point.
        text.position = text.alignmentPoint - text.placement() * OdGeVector3d{anchor.x, anchor.y, 0};
        text.oblique = oblique();
        return text;
    }
    const OdGeVector2d baseline = (text.alignmentPoint - text.position).convert2d();
    // The width as it stands, to compare with the span between the points. A run 10 wide at height
    // 2 and width factor 1 is 20 long; over a span of 30 the ratio is 1.5, so kTextAlign raises
    // the height to 3 and kTextFit the width factor to 1.5. An empty run or coinciding points
    // leave the fields alone, which also keeps the division from meeting zero.
    const double length = run.box.max.x * text.height * text.widthFactor;
    if (length > 0 && !baseline.isZeroLength()) {
        // Backwards text runs against its rotation, so the rotation has to point the other way for
        // the letters to follow the baseline.
        text.rotation = (isMirroredInX() ? -baseline : baseline).angle();
        (horizontalMode() == OdDb::kTextAlign ? text.height : text.widthFactor) *= baseline.length() / length;
    }
    return text;
}

OdGiText OdDbText::measure(const QString& characters, const OdDbDatabase* database) const
{
    const auto style = m_text.style.open<OdDbTextStyleTableRecord>();
    // Measured without the height and width factor of the text, which placement applies
    // afterwards. A style that doesn't open counts as horizontal.
    return measuredRun(characters, fontOfStyle(m_text.style, database), 1, style && style->data().isVertical);
}

OdGiText OdDbText::placedRun(const QString& characters, const OdDbDatabase* database) const
{
    OdGiText run = measure(characters, database);
    // Justified again for the font found now, without touching m_text, so the run meets its
    // alignment point even if the stored start was worked out with other metrics.
    run.placement = justified(run).placement();
    if (normal() != OdGeVector3d::kZAxis)
        run.placement = OdGeMatrix3d::planeToWorld(normal()) * run.placement;
    return run;
}

std::array<OdGePoint3d, 4> OdDbText::getBoundingPoints() const
{
    const OdGiText run = placedRun(decodeSpecialCodes(shownText()).characters, contextDatabase());
    return cornersOf(run.box, run.placement);
}

OdGePoint3d OdDbText::centre() const
{
    const OdGiText run = placedRun(decodeSpecialCodes(shownText()).characters, contextDatabase());
    // For a horizontal run, half the height of a capital stands for the middle, so descenders
    // don't shift the centre.
    return run.placement * OdGePoint3d{run.box.center().x, run.isVertical ? run.box.center().y : 0.5, 0};
}

bool OdDbText::subWorldDraw(OdGiWorldDraw& sink) const
{
    const DecodedText decoded = decodeSpecialCodes(shownText());
    if (decoded.characters.isEmpty())
        return true;
    const OdGiText run = placedRun(decoded.characters, sink.database());
    sink.text(run);
    for (const DecodedText::Ruled& ruled : decoded.rules) {
        const auto after = [&](qsizetype count) {
            // The rule starts and ends at the advance of the characters before it, in glyph space,
            // so the placement turns and mirrors it with the letters.
            const double x = Font::of(run.font).advanceOf(QStringView(run.text).first(count));
            return run.placement * OdGePoint3d{x, heightOfRule(ruled.rule), 0};
        };
        sink.traits().isContinuous = true;
        sink.line(after(ruled.from), after(ruled.to));
    }
    return true;
}

void OdDbText::afterAppend()
{
    // A style of another drawing, or none, gives way to the current one here. This comes first
    // because justifying measures with the font of the style.
    if (m_text.style.database() != database())
        m_text.style = database()->header().textstyle;
    afterModify();
}

void OdDbText::afterModify()
{
    // The flag is cleared even if the alignment is the default, where the position already is the
    // start and there is nothing to derive.
    if (std::exchange(m_needsJustifying, false) && !isDefaultAlignment())
        m_text = justified(measure(decodeSpecialCodes(shownText()).characters, database()));
}

void OdDbText::subSetDatabaseDefaults(const OdDbDatabase& database)
{
    Fields& text = edit();
    // Values go from general to specific: the style's size and width factor replace the earlier
    // ones only if they are positive, so a size of 0 keeps the height from the header.
    text.style = database.header().textstyle;
    if (database.header().textsize > 0)
        text.height = database.header().textsize;
    const auto style = text.style.open<OdDbTextStyleTableRecord>();
    if (!style)
        return;
    if (style->data().textSize > 0)
        text.height = style->data().textSize;
    if (style->data().xScale > 0)
        text.widthFactor = style->data().xScale;
    text.oblique = style->data().obliquingAngle;
    mirrorInX(style->data().isBackwards);
    mirrorInY(style->data().isUpsideDown);
}

void OdDbText::fileDwg(OdDbDwgFiler& file)
{
    OdDbEntity::fileDwg(file);
    Fields& text = m_text;
    // A copy, since what a file gets may differ from the string held here, and writing must not
    // change the text. Filers that are not files carry the string as it is.
    QString string = file.isFile() ? filedText(file.version()) : text.string;
    if (!file.isFile()) {
        file(text.position, text.alignmentPoint, text.normal, text.thickness, text.oblique, text.rotation, text.height,
             text.widthFactor, string, text.mirroring, text.horizontalMode, text.verticalMode);
    } else if (file.since(OdDb::kR2000)) {
        filePackedFields(file, string);
    } else {
        file(text.position.z);
        for (double* value : {&text.position.x, &text.position.y, &text.alignmentPoint.x, &text.alignmentPoint.y})
            file.rawDouble(*value);
        file(text.normal, text.thickness, text.oblique, text.rotation, text.height, text.widthFactor, string);
        file.bitShort(text.mirroring);
        file.bitShort(text.horizontalMode);
        file.bitShort(text.verticalMode);
    }
    file.hardPointer(text.style);
    if (file.isReading())
        text.string = string;
    // A DWG file has one elevation for both points, so the alignment point takes it from the
    // position.
    if (file.isReading() && file.isFile())
        text.alignmentPoint.z = isDefaultAlignment() ? 0 : text.position.z;
}

void OdDbText::filePackedFields(OdDbDwgFiler& file, QString& string)
{
    Fields& text = m_text;
    // Each comparison contributes its bit or 0: a text with all defaults gives 255, and the same
    // text with a rotation 247. Reading replaces this value with the one filed, and fields marked
    // as omitted keep what they held before.
    int omitted = (text.position.z == 0) * kNoElevation | isDefaultAlignment() * kNoAlignmentPoint |
                  (text.oblique == 0) * kNoOblique | (text.rotation == 0) * kNoRotation |
                  (text.widthFactor == 1) * kNoWidthFactor | (text.mirroring == 0) * kNoMirroring |
                  (text.horizontalMode == 0) * kNoHorizontalMode | (text.verticalMode == 0) * kNoVerticalMode;
    file.rawChar(omitted);
    const auto real = [&](Omitted flag, double& value) {
        if (!(omitted & flag))
            file.rawDouble(value);
    };
    const auto integer = [&](Omitted flag, auto& value) {
        if (!(omitted & flag))
            file.bitShort(value);
    };
    real(kNoElevation, text.position.z);
    file.rawDouble(text.position.x);
    file.rawDouble(text.position.y);
    if (!(omitted & kNoAlignmentPoint)) {
        // Filed relative to the position as its default, so the position has to come first in both
        // directions.
        file.defaultDouble(text.alignmentPoint.x, text.position.x);
        file.defaultDouble(text.alignmentPoint.y, text.position.y);
    }
    file.extrusion(text.normal);
    file.thickness(text.thickness);
    real(kNoOblique, text.oblique);
    real(kNoRotation, text.rotation);
    file.rawDouble(text.height);
    real(kNoWidthFactor, text.widthFactor);
    file(string);
    integer(kNoMirroring, text.mirroring);
    integer(kNoHorizontalMode, text.horizontalMode);
    integer(kNoVerticalMode, text.verticalMode);
}

void OdDbText::fileDxf(OdDbDxfFiler& file)
{
    OdDbEntity::fileDxf(file);
    Fields& text = m_text;
    file.subclass("AcDbText");
    file.optional(39, text.thickness);
    file(10, text.position);
    file(40, text.height);
    if (file.isReading())
        file(1, text.string);
    else
        file.constant(1, filedText(file.version()));
    file.optionalAngle(50, text.rotation);
    file.optional(41, text.widthFactor, 1);
    file.optionalAngle(51, text.oblique);
    fileDxfTextStyle(file, text.style);
    file.optional(71, text.mirroring);
    file.optional(72, text.horizontalMode);
    // Groups the result of reading with the choice to write: a default alignment writes no point,
    // while reading tries for one and remembers whether it was there.
    const bool hasAlignmentPoint = (file.isReading() || !isDefaultAlignment()) && file(11, text.alignmentPoint);
    file.extrusion(text.normal);
    fileDxfTail(file, text.verticalMode);
    // A justified text without the point falls back to its position, and a default alignment gets
    // the origin, whatever the file gave.
    if (file.isReading() && (!hasAlignmentPoint || isDefaultAlignment()))
        text.alignmentPoint = isDefaultAlignment() ? OdGePoint3d() : text.position;
}

void OdDbText::fileDxfTail(OdDbDxfFiler& file, OdDb::TextVertMode& verticalMode)
{
    // Some programs put the mode in the first of the two subclasses.
    const bool isRead = file.isReading() && file(73, verticalMode);
    file.subclass("AcDbText");
    if (!isRead)
        file.optional(73, verticalMode);
}

OdResult OdDbText::transformText(const OdGeMatrix3d& matrix, bool staysReadable)
{
    // Upside down is backwards and half a turn.
    const double halfTurn = isMirroredInY() ? kPi : 0;
    // Both mirrorings together amount to the half turn alone, so they don't count as backwards.
    // The frame then carries backwards as a negative width factor.
    const bool wasBackwards = isMirroredInX() != isMirroredInY();
    const LetterFrame before{normal(), rotation() + halfTurn, height(), wasBackwards ? -widthFactor() : widthFactor(),
                             oblique()};
    const std::optional<LetterFrame> after = before.transformedBy(matrix);
    if (!after)
        return eDegenerateGeometry;
    const bool isFlipped = (after->widthFactor < 0) != wasBackwards;
    // The centre and the two world points have to be taken while the old fields still stand, as
    // they depend on the old normal, size and rotation. The centre needs a measured run, so it is
    // worked out only if turnToRead will use it.
    const OdGePoint3d newCentre = isFlipped && staysReadable ? matrix * centre() : OdGePoint3d();
    const OdGePoint3d start = matrix * position();
    const OdGePoint3d anchor = matrix * alignmentPoint();

    Fields& text = m_text;
    text.thickness *= (matrix * normal()).dotProduct(after->normal);
    text.normal = after->normal;
    // toPlane goes by the normal assigned just above, so these lines can't change places.
    text.position = toPlane(start);
    if (!isDefaultAlignment())
        text.alignmentPoint = toPlane(anchor);
    // The mirroring flags are still set, so the half turn that stood for upside down is taken out
    // again.
    text.rotation = normalizedAngle(after->rotation - halfTurn);
    text.height = after->height;
    text.widthFactor = std::abs(after->widthFactor);
    text.oblique = after->oblique;
    if (isFlipped && staysReadable)
        turnToRead(before.rotation - halfTurn, newCentre);
    else if (isFlipped)
        text.mirroring ^= kBackwards;
    return eOk;
}

/// Of the two ways to fill the mirrored place with readable text, takes the one nearer to the old direction.
void OdDbText::turnToRead(double oldRotation, const OdGePoint3d& newCentre)
{
    Fields& text = m_text;
    // A cosine below zero means more than a quarter turn from the old direction. From 10° to 170°
    // it is about -0.94, so the text turns on to 350°. The tolerance keeps an exact quarter turn
    // from being decided by rounding.
    if (std::cos(text.rotation - oldRotation) < -OdGeTol::global.equalVector)
        text.rotation = normalizedAngle(text.rotation + kPi);
    else if (runsBetweenItsPoints())
        std::swap(text.position, text.alignmentPoint);
    // Measured with the fields as turned, so the shift brings the middle of the text back onto the
    // mirrored middle. Both points move alike, which keeps the span between them.
    const OdGeVector3d shift = toPlane(newCentre) - toPlane(centre());
    text.position += shift;
    if (!isDefaultAlignment())
        text.alignmentPoint += shift;
    m_needsJustifying = true;
}

OdResult OdDbText::subTransformBy(const OdGeMatrix3d& matrix)
{
    return transformText(matrix, staysReadableInMirrors(*this));
}

OdDbEntityPtr OdDbText::subGetTransformedCopy(const OdGeMatrix3d& matrix) const
{
    // The copy is transformed with false, so a mirror makes it backwards instead of turning it to
    // be read. A degenerate matrix yields null and leaves this text as it was.
    const OdSmartPtr<OdDbText> copy = cloneOf(*this);
    return copy->transformText(matrix, false) == eOk ? copy : nullptr;
}

OdGePoint3dArray OdDbText::subGetGripPoints() const
{
    if (isDefaultAlignment())
        return {position()};
    return {position(), alignmentPoint()};
}

void OdDbText::subMoveGripPointsAt(const std::vector<int>& indexes, const OdGeVector3d& offset)
{
    // A single grip of a text that runs between its points moves that end alone, changing the span
    // to fill. In the other cases the base class handles the move.
    if (!runsBetweenItsPoints() || indexes.size() > 1)
        OdDbEntity::subMoveGripPointsAt(indexes, offset);
    else if (indexes == std::vector{0})
        setPosition(position() + offset);
    else
        setAlignmentPoint(alignmentPoint() + offset);
}

void OdDbText::subGetOsnapPoints(OdDb::OsnapMode mode, OdGePoint3dArray& points) const
{
    if (mode == OdDb::kOsModeIns)
        points.push_back(isDefaultAlignment() || runsBetweenItsPoints() ? position() : alignmentPoint());
}
