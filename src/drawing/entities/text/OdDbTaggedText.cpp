/*
 * Adds a tag, mode bits and an optional multi-line body to a single-line text, and files and draws
 * the combination. Once m_multiLine is set, it holds the value: setTextString writes to it,
 * subWorldDraw draws it, and transformText moves it along with the base text. Files from 2018 on
 * carry the body itself, in DWG between the text and the tag and in DXF as an embedded object,
 * while earlier ones get it flattened to one line by filedText.
 */
#include "drawing/entities/text/OdDbTaggedText.h"

#include "drawing/database/OdDbDatabase.h"
#include "drawing/database/OdDbHeaderVariables.h"

namespace {

enum LineKind { kSingleLine = 1, kMultiLineAttribute = 2, kMultiLineDefinition = 4 };
enum AttributeDisplay { kShowNone, kShowVisible, kShowAll };

/// The multi-line text inside a DWG record starts with the common fields of an entity, none of which it uses.
void fileEmbeddedEntityHead(OdDbDwgFiler& file)
{
    constexpr int kById = 3;
    constexpr int kHasBookColor = 0x4000;
    constexpr int kHasRgb = 0x8000;
    constexpr int kHasTransparency = 0x2000;
    const auto referenceIf = [&](bool isThere, OdDb::ReferenceType type = OdDb::kHardPointer) {
        OdDbObjectId unused;
        if (isThere)
            file.reference(unused, type);
    };

    // The variables start with the value to write and hold the file's value after a read, so the
    // same conditions decide in both directions which references follow. The order of the calls is
    // the layout of the record.
    int space = 0;
    file.twoBits(space);
    referenceIf(space == 0, OdDb::kSoftPointer);
    OdDbObjectIdArray reactors;
    file.references(reactors, OdDb::kSoftPointer);
    bool lacksDictionary = true;
    file(lacksDictionary);
    referenceIf(!lacksDictionary, OdDb::kHardOwner);
    file.constant(false); // no data in the storage section
    std::uint16_t color = OdCmEntityColor::kIndexByLayer;
    file(color);
    referenceIf(color & kHasBookColor);
    if (color & kHasRgb && !(color & kHasBookColor))
        file.constant(0);
    if (color & kHasTransparency)
        file.constant(0);
    file.constant(1.0); // linetype scale
    referenceIf(true);  // layer
    for (int linetypePlotStyleMaterial = 0; linetypePlotStyleMaterial < 3; ++linetypePlotStyleMaterial) {
        int kind = 0;
        file.twoBits(kind);
        referenceIf(kind == kById);
    }
    file.constant<std::uint8_t>(0); // shadows
    for (int visualStyle = 0; visualStyle < 3; ++visualStyle) {
        bool isThere = false;
        file(isThere);
        referenceIf(isThere);
    }
    file.constant<std::int16_t>(0); // visible
    file.constant<std::uint8_t>(OdDb::lineWeightIndex(OdDb::kLnWtByLayer));
}

} // namespace

void OdDbTaggedText::setTextString(const QString& text)
{
    assertWriteEnabled();
    if (m_multiLine)
        m_multiLine->contents = text;
    else
        OdDbText::setTextString(text);
}

void OdDbTaggedText::setTag(const QString& tag)
{
    assertWriteEnabled();
    m_tag = tag;
}

void OdDbTaggedText::setMode(Mode mode, bool isOn)
{
    assertWriteEnabled();
    m_modes = isOn ? m_modes | mode : m_modes & ~mode;
}

void OdDbTaggedText::copyTaggedTextFrom(const OdDbTaggedText& source)
{
    copyTextFrom(source);
    m_tag = source.m_tag;
    m_modes = source.m_modes;
    m_fieldLength = source.m_fieldLength;
    m_isPositionLocked = source.m_isPositionLocked;
    m_multiLine = source.m_multiLine;
}

bool OdDbTaggedText::isValueHidden() const
{
    // ATTMODE 0 hides the value, 1 hides it if the text is invisible, and 2 shows it regardless.
    // Without a database, 1 applies.
    const int display = contextDatabase() ? contextDatabase()->header().attmode : int(kShowVisible);
    return display == kShowNone || (display != kShowAll && isInvisible());
}

QString OdDbTaggedText::filedText(OdDb::DwgVersion version) const
{
    // The formatting is lost here and line breaks become spaces, so the lines A and B are filed as
    // "A B".
    return m_multiLine && version < OdDb::kR2018 ? m_multiLine->plainText().replace(u'\n', u' ') : textString();
}

int OdDbTaggedText::multiLineKind() const
{
    return !m_multiLine ? kSingleLine : isDefinition() ? kMultiLineDefinition : kMultiLineAttribute;
}

void OdDbTaggedText::fileDwg(OdDbDwgFiler& file)
{
    OdDbText::fileDwg(file);
    if (file.since(OdDb::kR2010))
        file.constant<std::uint8_t>(0); // version
    if (file.since(OdDb::kR2018))
        fileDwgMultiLine(file);
    file(m_tag, m_fieldLength, m_modes);
    if (file.since(OdDb::kR2007))
        file(m_isPositionLocked);
}

void OdDbTaggedText::fileDwgMultiLine(OdDbDwgFiler& file)
{
    int kind = multiLineKind();
    file.rawChar(kind);
    if (kind <= kSingleLine)
        return;
    // The kind just read decides that there is a body, which has to exist before its own fileDwg
    // is called.
    if (file.isReading())
        m_multiLine.emplace();
    if (file.isFile())
        fileEmbeddedEntityHead(file);
    m_multiLine->fileDwg(file);

    std::uint16_t annotativeSize = 0;
    file(annotativeSize);
    // Writing leaves the size at 0 and so skips this. Reading consumes the block to get to the
    // fields behind it and then drops it, as the variables are local.
    if (annotativeSize > 0) {
        QByteArray annotativeData;
        OdDbObjectId application;
        file.bytes(annotativeData, annotativeSize);
        file.hardPointer(application);
        file.constant<std::int16_t>(0);
    }
}

void OdDbTaggedText::fileDxfTag(OdDbDxfFiler& file, OdDb::TextVertMode& verticalMode, QString* prompt)
{
    const auto fileMultiLine = [&] {
        // The body is created only when the callback runs, so m_multiLine stays empty if it never
        // does.
        fileEmbeddedObject(file, [&] { (m_multiLine ? *m_multiLine : m_multiLine.emplace()).fileDxf(file); });
    };
    if (file.isReading())
        fileMultiLine();
    if (file.version() >= OdDb::kR2010)
        file.constant(280, 0); // version
    if (prompt)
        file(3, *prompt);
    file(2, m_tag);
    file(70, m_modes);
    file.optional(73, m_fieldLength);
    file.optional(74, verticalMode);
    if (file.since(OdDb::kR2007))
        file(280, m_isPositionLocked);
    // On writing, the embedded object goes last, behind the groups that announce its kind; on
    // reading it was taken at the top.
    if (file.isReading() || (m_multiLine && file.since(OdDb::kR2018))) {
        file.constant(71, multiLineKind());
        file.constant(72, 0);
        file.constant(11, alignmentPoint());
        if (file.isWriting())
            fileMultiLine();
    }
}

bool OdDbTaggedText::subWorldDraw(OdGiWorldDraw& sink) const
{
    // With the tag showing instead of the value, the base class draws, since it asks shownText for
    // its string.
    if (!m_multiLine || !showsValue())
        return OdDbText::subWorldDraw(sink);
    m_multiLine->draw(sink);
    return true;
}

OdResult OdDbTaggedText::transformText(const OdGeMatrix3d& matrix, bool staysReadable)
{
    const OdResult result = OdDbText::transformText(matrix, staysReadable);
    // The base rejects a degenerate matrix before it changes a field, so on failure neither the
    // text nor the body has moved.
    if (result == eOk && m_multiLine)
        m_multiLine->transformBy(matrix, staysReadable);
    return result;
}
