/*
 * Draws, explodes, snaps, transforms and files a note with its leaders. parts() turns the stored
 * context and settings into simpler entities, and drawing, exploding and snapping all go through
 * that list, so they agree on the geometry. For each root it lays out the lines, the dogleg and
 * any rule along the text; the text or the block follows. Transforming and grip moves change the
 * context itself, where lengths are stored apart from the points and have to be scaled on their
 * own. In DWG the sequence of the filing calls is the layout of the record.
 */
#include "drawing/entities/annotation/multileader/OdDbMLeader.h"

#include "drawing/entities/annotation/PartList.h"
#include "drawing/entities/blocks/OdDbBlockReference.h"
#include "drawing/entities/curves/PlaneMapping.h"
#include "drawing/entities/text/Lettering.h"
#include "drawing/entities/text/OdDbAttribute.h"
#include "drawing/entities/text/OdDbAttributeDefinition.h"

ODRX_DEFINE(OdDbMLeader, OdDbEntity,
            {.name = "AcDbMLeader",
             .dxfName = "MULTILEADER",
             .appName = "ACDB_MLEADER_CLASS",
             .proxyFlags = 3071,
             .since = OdDb::kR13})

using namespace MLeader;

namespace {

/// The flow direction of a text whose paragraphs run on along one line.
constexpr std::int16_t kFlowsOnOneLine = 3;

Pen penOf(const LineLook& look)
{
    return {look.color, look.linetype, OdDb::LineWeight(look.weight)};
}

void transformGaps(std::vector<Gap>& gaps, const OdGeMatrix3d& matrix)
{
    for (Gap& gap : gaps)
        gap = {matrix * gap.start, matrix * gap.end};
}

/// The stretches of a straight line that remain between its gaps.
std::vector<OdGePoint3dArray> stretchesOf(const OdGePoint3dArray& path, const std::vector<Line::SegmentGaps>& breaks)
{
    // Each gap ends the current stretch at its start and opens the next at its end. A path A, B
    // with one gap from P to Q on segment 0 gives the stretches A, P and Q, B. The gaps of a
    // segment are taken in their stored order, so they must run along it from its first point.
    std::vector<OdGePoint3dArray> stretches(1);
    for (std::size_t i = 0; i < path.size(); ++i) {
        stretches.back().push_back(path[i]);
        // Segment i starts at point i, so its gaps are handled right after that point. A segment
        // without an entry just goes on in the same stretch.
        const auto item = std::ranges::find(breaks, std::int32_t(i), &Line::SegmentGaps::segment);
        if (item == breaks.end())
            continue;
        for (const Gap& gap : item->gaps) {
            stretches.back().push_back(gap.start);
            stretches.push_back({gap.end});
        }
    }
    return stretches;
}

/// Its paragraphs as one: each break becomes a space.
QString onOneLine(const QString& contents)
{
    QString line;
    line.reserve(contents.size());
    for (qsizetype i = 0; i < contents.size(); ++i) {
        // A backslash and the character after it are taken as a pair. Two backslashes followed by
        // a P are therefore copied unchanged, since the second backslash belongs to the first and
        // does not begin a break. A single backslash at the very end is copied as it is.
        if (contents[i] == u'\\' && i + 1 < contents.size()) {
            if (contents[i + 1] == u'P') {
                line += u' ';
            } else {
                line += contents[i];
                line += contents[i + 1];
            }
            ++i;
        } else {
            line += contents[i];
        }
    }
    return line;
}

} // namespace

// The text as it is to be drawn, made on a copy so that the stored body stays as it was filed. The
// context must hold a text, as it is dereferenced without a check; both callers test for it first.
MTextBody OdDbMLeader::textBody() const
{
    using Background = MTextBody::Background;
    const Text& text = *m_context.text;
    MTextBody body = text.body;
    // The height of the context takes precedence over the one in the body.
    body.textHeight = m_context.textHeight;
    // A text that flows along a single line keeps to it, whatever its width.
    if (body.flowDirection == kFlowsOnOneLine) {
        body.contents = onOneLine(body.contents);
        // The width is cleared on the copy alone; textBox() still reads the stored one.
        body.width = 0;
    }
    if (text.hasBackground)
        body.background.flags = Background::kFilled | (text.usesWindowColor ? Background::kInWindowColor : 0);
    return body;
}

OdGeExtents2d OdDbMLeader::textBox(const MTextBody& body) const
{
    OdGeExtents2d box = body.box(contextDatabase());
    // Along one line, the width that the text was given is the least height of its frame, which keeps the side of
    // the text's attachment.
    const double least = m_context.text->body.width;
    // What the box lacks in height. The test below is negated so that a width that is not a number
    // also leaves the box as measured.
    const double missing = least - (box.max.y - box.min.y);
    if (body.flowDirection != kFlowsOnOneLine || !(missing > 0))
        return box;
    // The nine attachments run in rows of three, from 1 at the top left to 9 at the bottom right,
    // so the row is 0, 1 or 2. With a least height of 5 and a box 2 high, 3 is missing: the top
    // row lowers the bottom edge by 3, the middle row moves both edges by 1.5, and the bottom row
    // raises the top edge by 3.
    const int row = (std::clamp<int>(body.attachment, OdDb::kTopLeft, OdDb::kBottomRight) - OdDb::kTopLeft) / 3;
    box.min.y -= missing * (2 - row) / 2;
    box.max.y += missing * row / 2;
    return box;
}

// A temporary reference that carries the placement of the block, used to draw it and to work out
// its transforms. The context must hold a block.
OdSmartPtr<OdDbBlockReference> OdDbMLeader::blockReference() const
{
    const Block& block = *m_context.block;
    const auto reference = OdDbBlockReference::createObject();
    reference->setBlockTableRecord(block.id);
    reference->setNormal(block.normal);
    reference->setPosition(block.position);
    reference->setRotation(block.rotation);
    // setScaleFactors() throws when a factor is zero, so with factors such as 1, 1, 0 the
    // reference keeps those it was created with.
    if (block.scale.x * block.scale.y * block.scale.z != 0)
        reference->setScaleFactors(block.scale);
    return reference;
}

// Adds the lines of one root, then its dogleg and the rule along the text. The arrow size comes
// from the context, which overrides that of the settings before each line applies its own look.
void OdDbMLeader::addRoot(PartList& parts, const Root& root) const
{
    LineLook common = m_settings.line;
    common.arrowSize = m_context.arrowSize;
    const bool hasDogleg = m_settings.hasDogleg && root.attachmentDirection == kHorizontal;
    // Without a dogleg the landing is the joint itself. With a joint at 0, 0, a direction of 1, 0
    // and a length of 0.36, it lies at 0.36, 0.
    const OdGePoint3d landing = root.joint + root.direction * (hasDogleg ? root.doglegLength : 0);
    for (const Line& line : root.lines) {
        LineLook look = line.lookOver(common);
        // An arrowhead listed for this line's index replaces the one in its look.
        if (const auto own = std::ranges::find(m_arrowheads, line.index, &Arrowhead::lineIndex);
            own != m_arrowheads.end())
            look.arrowBlock = own->block;
        if (look.type == kInvisible)
            continue;
        const bool isSmooth = look.type == kSpline;
        // The joint is not among the stored points of a line, so it is added here as the end of
        // the last segment.
        OdGePoint3dArray path = line.points;
        path.push_back(root.joint);
        // A spline is passed whole, without its breaks. The exchange hands the arrow size to the
        // first stretch, which begins at the first point of the line, and 0 to those after it, so
        // a broken line does not repeat its arrowhead.
        for (const OdGePoint3dArray& stretch : isSmooth ? std::vector(1, path) : stretchesOf(path, line.breaks))
            parts.addLeader(stretch, isSmooth, root.direction, look.arrowBlock, std::exchange(look.arrowSize, 0),
                            m_context.normal(), penOf(look));
    }
    if (common.type == kInvisible || root.lines.empty())
        return;
    // The dogleg is treated as segment 0 of a path of two points, so the gaps of the root cut it
    // in the same way as the breaks of a line.
    for (const OdGePoint3dArray& stretch : stretchesOf({root.joint, landing}, {{0, root.gaps}}))
        parts.addLines(stretch, penOf(common));
    if (m_context.text && !m_settings.hasTextFrame)
        addTextRule(parts, root, landing);
}

/// The line that some attachments draw along the text, at the height of the landing.
void OdDbMLeader::addTextRule(PartList& parts, const Root& root, const OdGePoint3d& landing) const
{
    const MTextBody body = textBody();
    const OdGeMatrix3d placement = body.placement();
    // In the plane of the text, the sides can be told apart by comparing X and Y alone, however
    // the text is turned.
    const OdGePoint3d start = placement.inverse() * landing;
    const OdGeExtents2d box = textBox(body);
    const auto at = [&](double x) { return placement * OdGePoint3d{x, start.y, 0}; };
    if (root.attachmentDirection == kVertical) {
        if ((start.y > box.center().y ? m_context.topAttachment : m_context.bottomAttachment) == kLinedCentre)
            parts.addLines({at(box.min.x), at(box.max.x)}, penOf(m_settings.line));
        return;
    }
    // The side on which the landing lies decides which attachment counts, and the rule runs to the
    // far edge. With a box from X 1 to 5 and a landing at 0.5, which is left of the centre at 3,
    // the left attachment applies and the rule ends at 5.
    const bool comesFromLeft = start.x < box.center().x;
    const Attachment attachment = comesFromLeft ? m_context.leftAttachment : m_context.rightAttachment;
    if (attachment == kUnderlineBottom || attachment == kUnderlineTop || attachment == kUnderlineAll)
        parts.addLines({landing, at(comesFromLeft ? box.max.x : box.min.x)}, penOf(m_settings.line));
}

// Builds the list anew on each call, leaders first and the note after them. If the context holds
// both a text and a block, the text is used.
PartList OdDbMLeader::parts() const
{
    PartList list(contextDatabase());
    for (const Root& root : m_context.roots)
        addRoot(list, root);
    if (m_context.text) {
        const MTextBody body = textBody();
        list.addText(body, m_context.text->color);
        if (m_settings.hasTextFrame) {
            // The corners come in rows, so the frame takes the bottom two in reverse to go round
            // the box, and returns to the first to close it.
            const auto [topLeft, topRight, bottomLeft, bottomRight] =
                cornersOf(textBox(body).grownBy(m_context.landingGap), body.placement());
            list.addLines({topLeft, topRight, bottomRight, bottomLeft, topLeft}, penOf(m_settings.line));
        }
    } else if (m_context.block && m_context.block->id.isValid()) {
        const auto reference = blockReference();
        list.add(reference, {m_context.block->color});
        for (const Label& label : m_labels) {
            // A label whose definition cannot be opened is left out.
            if (const auto definition = label.definition.open<OdDbAttributeDefinition>()) {
                const auto attribute = OdDbAttribute::createObject();
                attribute->setPropertiesFrom(*definition);
                attribute->setAttributeFromBlock(*definition, reference->blockTransform());
                // The text of the label is set last, so that it stands over whatever the two calls
                // before it take from the definition.
                attribute->setTextString(label.text);
                reference->appendAttribute(attribute);
            }
        }
    }
    return list;
}

bool OdDbMLeader::subWorldDraw(OdGiWorldDraw& sink) const
{
    parts().draw(sink);
    return true;
}

OdResult OdDbMLeader::subExplode(OdDbEntityPtrArray& result) const
{
    return parts().explode(*this, result);
}

/// The note with the doglegs that hold it.
void OdDbMLeader::transformNote(const OdGeMatrix3d& matrix)
{
    // The points of the lines are left alone, so after a grip move the leaders stretch from their
    // old points to the new joint. The matrix must be free of uneven scaling: subTransformBy()
    // checks this, and the grip code passes a plain shift.
    m_context.contentBase = matrix * m_context.contentBase;
    for (Root& root : m_context.roots) {
        root.joint = matrix * root.joint;
        // The direction is kept at unit length, because the dogleg length is scaled separately;
        // otherwise the scale would count twice.
        root.direction = (matrix * root.direction).normal();
        transformGaps(root.gaps, matrix);
    }
    if (m_context.text) {
        MTextBody& body = m_context.text->body;
        body.transformBy(matrix, true);
        m_context.text->rotation = body.normal.perpVector().angleTo(body.direction, body.normal);
    }
    if (m_context.block) {
        // The reference splits the combined transform into normal, position, factors and rotation,
        // which are then copied back.
        const auto reference = blockReference();
        reference->transformBy(matrix);
        Block& block = *m_context.block;
        block = {
            block.id,    reference->normal(),  reference->position(), reference->scaleFactors(), reference->rotation(),
            block.color, matrix * block.matrix};
    }
}

OdResult OdDbMLeader::subTransformBy(const OdGeMatrix3d& matrix)
{
    Context& context = m_context;
    const PlaneMapping plane(matrix, context.normal());
    // Both checks come before the first change, so a refused transform leaves the multileader
    // untouched.
    if (plane.isDegenerate())
        return eDegenerateGeometry;
    if (!plane.isConformal)
        return eCannotScaleNonUniformly;
    transformNote(matrix);
    for (Root& root : context.roots) {
        // The matrix moves points but not stored lengths. At a scale of 2, a dogleg of 0.36 has to
        // become 0.72 here.
        root.doglegLength *= plane.scale;
        for (Line& line : root.lines) {
            line.look.arrowSize *= plane.scale;
            for (OdGePoint3d& point : line.points)
                point = matrix * point;
            for (Line::SegmentGaps& item : line.breaks)
                transformGaps(item.gaps, matrix);
        }
    }
    for (double* size :
         {&context.scale, &context.textHeight, &context.arrowSize, &context.landingGap, &m_settings.scale})
        *size *= plane.scale;
    context.planeOrigin = matrix * context.planeOrigin;
    // A mirror reverses the turn from X to Y, and negating X restores it. When X is mirrored, 1,
    // 0, 0 becomes -1, 0, 0 and is negated back, so X cross Y still points along the same normal.
    context.planeXAxis = (matrix * context.planeXAxis).normal() * (plane.isMirrored ? -1 : 1);
    context.planeYAxis = (matrix * context.planeYAxis).normal();
    return eOk;
}

// Grip 0 is the note; the line points follow, root by root. With lines of two and one points,
// grips 1 and 2 belong to the first line and 3 to the second. subMoveGripPointsAt() counts in this
// same order, so the two must change together.
OdGePoint3dArray OdDbMLeader::subGetGripPoints() const
{
    OdGePoint3dArray grips{m_context.contentBase};
    for (const Root& root : m_context.roots)
        for (const Line& line : root.lines)
            grips.insert(grips.end(), line.points.begin(), line.points.end());
    return grips;
}

void OdDbMLeader::subMoveGripPointsAt(const std::vector<int>& indexes, const OdGeVector3d& offset)
{
    int grip = 0;
    // Each call uses up one grip number, so it must be made exactly once for each grip, moved or
    // not.
    const auto movesNext = [&] { return std::ranges::count(indexes, grip++) > 0; };
    if (movesNext())
        transformNote(OdGeMatrix3d::translation(offset));
    for (Root& root : m_context.roots) {
        for (Line& line : root.lines) {
            // The gaps are fixed points on the old course of a line, so the breaks of all lines
            // are dropped on a grip move.
            line.breaks.clear();
            for (OdGePoint3d& point : line.points)
                if (movesNext())
                    point += offset;
        }
    }
    // Other programs would go on showing the stored picture.
    editProperties().proxyGraphics.clear();
}

void OdDbMLeader::subGetOsnapPoints(OdDb::OsnapMode mode, OdGePoint3dArray& points) const
{
    const PartList list = parts();
    for (const OdDbEntityPtr& part : list.parts())
        part->getOsnapPoints(mode, points);
}

void OdDbMLeader::fileDwg(OdDbDwgFiler& file)
{
    OdDbEntity::fileDwg(file);
    Settings& settings = m_settings;
    if (file.since(OdDb::kR2010))
        file.constant(kRecordVersion);
    m_context.fileDwg(file);
    file.hardPointer(m_style);
    file(m_overrides);
    settings.line.fileLine(file);
    file.hardPointer(settings.line.arrowBlock);
    file(settings.hasLanding, settings.hasDogleg, settings.doglegLength, settings.line.arrowSize, settings.contentType);
    settings.fileTextLook(file);
    file.hardPointer(settings.block);
    file(settings.hasTextFrame, settings.blockColor, settings.blockScale, settings.blockRotation,
         settings.blockConnection, settings.isAnnotative);
    // A filer that is not a file gets the list at any version, so the arrowheads are not lost
    // there.
    if (file.before(OdDb::kR2010) || !file.isFile()) {
        file.list(m_arrowheads, [&](Arrowhead& arrowhead) {
            file(arrowhead.lineIndex);
            file.hardPointer(arrowhead.block);
        });
    }
    file.list(m_labels, [&](Label& label) {
        file.softPointer(label.definition);
        file(label.text, label.index, label.width);
    });
    file(m_isTextDirectionNegative, m_alignmentInEditor, m_textJustification, settings.scale);
    settings.fileVerticalAttachment(file);
    if (file.since(OdDb::kR2013))
        file(m_extendsToText);
}

void OdDbMLeader::fileDxf(OdDbDxfFiler& file)
{
    OdDbEntity::fileDxf(file);
    file.subclass("AcDbMLeader");
    if (file.since(OdDb::kR2010))
        file.constant(270, kRecordVersion);
    // The context is filed as a group of its own between codes 300 and 301, ahead of the remaining
    // fields.
    file.group(300, "CONTEXT_DATA{", 301, "}", [&] { m_context.fileDxf(file); });
    file(340, m_style);
    file(90, m_overrides);
    fileDxfSettings(file);
    file.list(94, m_arrowheads, [&](Arrowhead& arrowhead) {
        file(94, arrowhead.lineIndex);
        file(345, arrowhead.block);
    });
    file.list(330, m_labels, [&](Label& label) {
        file(330, label.definition);
        file(177, label.index);
        file(44, label.width);
        file(302, label.text);
    });
    file(294, m_isTextDirectionNegative);
    file(178, m_alignmentInEditor);
    file(179, m_textJustification);
    file(45, m_settings.scale);
    m_settings.fileVerticalAttachment(file);
    if (file.since(OdDb::kR2013))
        file(295, m_extendsToText);
}

// These codes belong to this record alone. The line weight is 171 here but 92 in the style, where
// 171 is the content order, so the two lists cannot be merged although they fill the same
// settings.
void OdDbMLeader::fileDxfSettings(OdDbDxfFiler& file)
{
    Settings& settings = m_settings;
    file(170, settings.line.type);
    filePackedColor(file, 91, settings.line.color);
    file(341, settings.line.linetype);
    file(171, settings.line.weight);
    file(290, settings.hasLanding);
    file(291, settings.hasDogleg);
    file(41, settings.doglegLength);
    fileOptionalId(file, 342, settings.line.arrowBlock);
    file(42, settings.line.arrowSize);
    file(172, settings.contentType);
    file(343, settings.textStyle);
    file(173, settings.leftAttachment);
    file(95, settings.rightAttachment);
    file(174, settings.textAngleType);
    file(175, settings.textAlignment);
    filePackedColor(file, 92, settings.textColor);
    file(292, settings.hasTextFrame);
    fileOptionalId(file, 344, settings.block);
    filePackedColor(file, 93, settings.blockColor);
    file(10, settings.blockScale);
    file(43, settings.blockRotation);
    file(176, settings.blockConnection);
    file(293, settings.isAnnotative);
}
