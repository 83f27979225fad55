/*
 * Files a multileader's context in DWG and DXF, works out which look a line has, and finds the
 * normal of its plane. A context holds roots, a root holds lines, and each files its own fields
 * and then asks its children, with the same function for reading and writing. In DWG the order of
 * the calls is the layout. In DXF nested objects reuse the codes of their parents, so on reading
 * the children are taken out before the parent's own fields, and on writing they keep their place.
 */
#include "drawing/entities/annotation/multileader/MLeaderContext.h"

namespace MLeader {

namespace {

void fileGaps(OdDbDwgFiler& file, std::vector<Gap>& gaps)
{
    file.list(gaps, [&](Gap& gap) { file(gap.start, gap.end); });
}

void fileGaps(OdDbDxfFiler& file, int code, std::vector<Gap>& gaps)
{
    // Start and end take neighbouring codes: 11 and 12 for a line's gaps, 12 and 13 for a root's.
    file.list(code, gaps, [&](Gap& gap) {
        file(code, gap.start);
        file(code + 1, gap.end);
    });
}

template <class T>
void fileGroups(OdDbDxfFiler& file, int openCode, const char* name, std::vector<T>& items)
{
    if (file.isReading()) {
        // The work is done in the condition: each group found adds an item, until there is none
        // left. Items are appended, so the list should be empty beforehand.
        while (file.group(openCode, name, openCode + 1, "}", [&] { items.emplace_back().fileDxf(file); })) {
        }
    } else {
        for (T& item : items)
            file.group(openCode, name, openCode + 1, "}", [&] { item.fileDxf(file); });
    }
}

/// A flag, and the content if it is set.
template <class T>
void fileContent(OdDbDwgFiler& file, std::optional<T>& content)
{
    // On writing, the flag is set only if the content exists, so `emplace` happens on reading
    // alone. A flag read as false leaves the content as it was.
    bool isThere = content.has_value();
    file(isThere);
    if (isThere)
        (content ? *content : content.emplace()).fileDwg(file);
}

template <class T>
void fileContent(OdDbDxfFiler& file, int flagCode, std::optional<T>& content)
{
    bool isThere = content.has_value();
    file(flagCode, isThere);
    if (isThere)
        (content ? *content : content.emplace()).fileDxf(file);
}

/// Four rows of four.
void fileMatrix(OdGeMatrix3d& matrix, const auto& fileNumber)
{
    for (auto& row : matrix.entry)
        for (double& entry : row)
            fileNumber(entry);
    // `entry` is a copy here, so what is read for the bottom row goes no further.
    for (double entry : {0, 0, 0, 1})
        fileNumber(entry);
}

} // namespace

LineLook Line::lookOver(LineLook common) const
{
    // `common` comes by value and is changed field by field: overrides of 18 (2 + 16) take the
    // line's own colour and arrow size, and leave the other four common.
    const auto take = [&](Override flag, auto member) {
        if (overrides & flag)
            common.*member = look.*member;
    };
    take(kType, &LineLook::type);
    take(kColor, &LineLook::color);
    take(kLinetype, &LineLook::linetype);
    take(kWeight, &LineLook::weight);
    take(kArrowSize, &LineLook::arrowSize);
    take(kArrowBlock, &LineLook::arrowBlock);
    return common;
}

void Line::fileDwg(OdDbDwgFiler& file)
{
    file.list(points);
    file.list(breaks, [&](SegmentGaps& item) {
        file(item.segment);
        fileGaps(file, item.gaps);
    });
    file(index);
    // An older file leaves a new line's `overrides` at zero, so `lookOver` gives the common look.
    // Writing to one loses what the line had of its own.
    if (file.since(OdDb::kR2010)) {
        look.fileLine(file);
        file(look.arrowSize, overrides);
        file.hardPointer(look.arrowBlock);
    }
}

void Line::fileDxf(OdDbDxfFiler& file)
{
    file.list(10, points);
    file.list(90, breaks, [&](SegmentGaps& item) {
        file(90, item.segment);
        fileGaps(file, 11, item.gaps);
    });
    file(91, index);
    // Stops writing only. Reading tries for the look in any format, and `overrides`, filed last,
    // then says which parts of it count.
    if (file.isWriting() && (overrides == 0 || !file.since(OdDb::kR2010)))
        return;
    file(170, look.type);
    filePackedColor(file, 92, look.color);
    fileOptionalId(file, 340, look.linetype);
    file(171, look.weight);
    file(40, look.arrowSize);
    fileOptionalId(file, 341, look.arrowBlock);
    file(93, overrides);
}

void Root::fileDwg(OdDbDwgFiler& file)
{
    file(hasJoint, hasDirection, joint, direction);
    fileGaps(file, gaps);
    file(index, doglegLength);
    file.list(lines, [&](Line& line) { line.fileDwg(file); });
    if (file.since(OdDb::kR2010))
        file(attachmentDirection);
}

void Root::fileDxf(OdDbDxfFiler& file)
{
    // The lines use the same codes, so they are taken out of the way first.
    const auto fileLines = [&] { fileGroups(file, 304, "LEADER_LINE{", lines); };
    if (file.isReading())
        fileLines();
    // With the lines still in the way, their points under 10, gaps under 11, segments under 90 and
    // arrow size under 40 could be taken for the joint, direction, index and dogleg.
    file(290, hasJoint);
    file(291, hasDirection);
    file(10, joint);
    file(11, direction);
    fileGaps(file, 12, gaps);
    file(90, index);
    file(40, doglegLength);
    // On writing, the lines belong between the dogleg's length and the attachment direction, as in
    // DWG.
    if (file.isWriting())
        fileLines();
    if (file.since(OdDb::kR2010))
        file(271, attachmentDirection);
}

void Text::fileDwg(OdDbDwgFiler& file)
{
    MTextBody::Columns& columns = body.columns;
    file.hardPointer(body.style);
    file(body.contents, body.normal, body.location, body.direction, rotation, body.width, body.definedHeight,
         body.lineSpacingFactor);
    // The calls to `file`, `bitShort` and `bitLong` settle how a number is stored, so changing one
    // shifts whatever follows it.
    file.bitShort(body.lineSpacingStyle);
    file(color);
    file.bitShort(body.attachment);
    file(body.flowDirection, body.background.color, body.background.scale, body.background.transparency,
         usesWindowColor, hasBackground);
    file.bitShort(columns.type);
    file(columns.hasAutoHeight, columns.width, columns.gutter, columns.isFlowReversed);
    file.list(columns.heights);
    file(breaksWords);
    file.constant(false);
}

void Text::fileDxf(OdDbDxfFiler& file)
{
    // 304 also opens a leader line. The context takes its roots out before it reads the text, so
    // the two do not meet.
    file(304, body.contents);
    file(11, body.normal);
    file(340, body.style);
    file(12, body.location);
    file(13, body.direction);
    file(42, rotation);
    file(43, body.width);
    file(44, body.definedHeight);
    file(45, body.lineSpacingFactor);
    file(170, body.lineSpacingStyle);
    filePackedColor(file, 90, color);
    file(171, body.attachment);
    file(172, body.flowDirection);
    filePackedColor(file, 91, body.background.color);
    file(141, body.background.scale);
    file(92, body.background.transparency);
    file(291, usesWindowColor);
    file(292, hasBackground);
    file(173, body.columns.type);
    file(293, body.columns.hasAutoHeight);
    file(142, body.columns.width);
    file(143, body.columns.gutter);
    file(294, body.columns.isFlowReversed);
    file.list(144, body.columns.heights);
    file(295, breaksWords);
}

void Block::fileDwg(OdDbDwgFiler& file)
{
    // A soft pointer, where the text's style above is a hard one.
    file.softPointer(id);
    file(normal, position, scale, rotation, color);
    fileMatrix(matrix, [&](double& entry) { file(entry); });
}

void Block::fileDxf(OdDbDxfFiler& file)
{
    file(341, id);
    file(14, normal);
    file(15, position);
    file(16, scale);
    file(46, rotation);
    filePackedColor(file, 93, color);
    // The code is the same for each number, so their order alone tells them apart.
    fileMatrix(matrix, [&](double& entry) { file(47, entry); });
}

OdGeVector3d Context::normal() const
{
    // The product has no length if the axes are parallel or one of them is zero. Then the z axis
    // stands in, without regard to `isNormalReversed`. Axes along x and y give z, or -z when
    // reversed.
    const OdGeVector3d across = planeXAxis.crossProduct(planeYAxis);
    return across.isZeroLength() ? OdGeVector3d::kZAxis : across.normal() * (isNormalReversed ? -1 : 1);
}

void Context::fileDwg(OdDbDwgFiler& file)
{
    file.list(roots, [&](Root& root) { root.fileDwg(file); });
    file(scale, contentBase, textHeight, arrowSize, landingGap, leftAttachment, rightAttachment, textAlignment,
         blockConnection);
    fileContent(file, text);
    // The block's flag is there only if there is no text, so it must not be read or written
    // otherwise. A context with both keeps just its text in DWG.
    if (!text)
        fileContent(file, block);
    file(planeOrigin, planeXAxis, planeYAxis, isNormalReversed);
    if (file.since(OdDb::kR2010))
        file(topAttachment, bottomAttachment);
}

void Context::fileDxf(OdDbDxfFiler& file)
{
    const auto fileRoots = [&] { fileGroups(file, 302, "LEADER{", roots); };
    // A root brings its own 10, 40, 290 and others, which would pass for the context's fields if
    // they were read first.
    if (file.isReading())
        fileRoots();
    file(40, scale);
    file(10, contentBase);
    file(41, textHeight);
    file(140, arrowSize);
    file(145, landingGap);
    file(174, leftAttachment);
    file(175, rightAttachment);
    file(176, textAlignment);
    file(177, blockConnection);
    fileContent(file, 290, text);
    // Unlike in DWG, this flag is filed whether or not there is a text.
    fileContent(file, 296, block);
    file(110, planeOrigin);
    file(111, planeXAxis);
    file(112, planeYAxis);
    file(297, isNormalReversed);
    if (file.isWriting())
        fileRoots();
    if (file.since(OdDb::kR2010)) {
        // The bottom comes first here, while DWG has the top first.
        file(272, bottomAttachment);
        file(273, topAttachment);
    }
}

} // namespace MLeader
