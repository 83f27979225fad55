/*
 * Moves a linetype and its dashes to and from DWG and DXF. In a DWG file the texts follow the
 * dashes in one block: on writing, fileDwg gathers them in a TextArea as it goes through the
 * dashes, and on reading it hands them out once the block is there. DXF, and DWG filers that are
 * not files, keep each text with its dash.
 */
#include "drawing/database/tables/OdDbLinetypeTableRecord.h"

#include "drawing/database/files/CodePage.h"

#include <QStringDecoder>

ODRX_DEFINE(OdDbLinetypeTableRecord, OdDbSymbolTableRecord,
            {.name = "AcDbLinetypeTableRecord", .dxfName = "LTYPE", .dwgType = 57})

namespace {

using Dashes = std::vector<OdDbLinetypeDash>;

bool hasText(const OdDbLinetypeDash& dash)
{
    return dash.flags & OdDbLinetypeDash::kText;
}

/// A DWG record holds the texts of all dashes in one area of fixed size, and their offsets in place of shape numbers.
class TextArea {
public:
    explicit TextArea(const OdDbDwgFiler& file) : m_isWide(file.since(OdDb::kR2007)) {}

    /// A text for which there is no room is left out.
    std::int16_t add(const QString& text)
    {
        const QByteArray end(m_isWide ? 2 : 1, '\0');
        const QByteArray bytes = m_isWide ? QByteArray(reinterpret_cast<const char*>(text.utf16()), text.size() * 2)
                                          : CodePage().encode(text);
        // The offset returned is 510 or 255, the place of the last possible end mark. It holds
        // zeros whether the area is full or padded, so a text left out reads back as empty.
        if (m_bytes.size() + bytes.size() + end.size() > size())
            return std::int16_t(size() - end.size());
        m_bytes += bytes + end;
        return std::int16_t(m_bytes.size() - bytes.size() - end.size());
    }

    QString textAt(int offset) const
    {
        // A negative offset counts as 0, and one past the end gives an empty text.
        const QByteArray bytes = m_bytes.mid(std::max(offset, 0));
        const QString text = m_isWide ? QStringDecoder(QStringDecoder::Utf16LE)(bytes) : CodePage().decode(bytes);
        return withoutUnicodeEscapes(text.left(text.indexOf(u'\0')));
    }

    void file(OdDbDwgFiler& file, const Dashes& dashes)
    {
        // From R2007 on the area exists only if some dash has a text, so the flags of all dashes
        // must be known before this call.
        if (m_isWide && std::ranges::none_of(dashes, hasText))
            return;
        m_bytes = m_bytes.leftJustified(size(), '\0');
        file.bytes(m_bytes, size());
    }

private:
    int size() const { return m_isWide ? 512 : 256; }

    bool m_isWide;
    QByteArray m_bytes;
};

} // namespace

// Gaps are negative and count by their size: 0.5, -0.25 and 0 make 0.75.
double OdDbLinetypeTableRecord::patternLength() const
{
    double length = 0;
    for (const OdDbLinetypeDash& dash : m_data.dashes)
        length += std::abs(dash.length);
    return length;
}

void OdDbLinetypeTableRecord::fileDwg(OdDbDwgFiler& file)
{
    OdDbSymbolTableRecord::fileDwg(file);
    char alignment = m_data.isScaledToFit ? 'S' : 'A';
    file(m_data.description);
    file.constant(patternLength());
    file(alignment);
    m_data.isScaledToFit = alignment == 'S';

    TextArea texts(file);
    file.list<std::uint8_t>(m_data.dashes, [&](OdDbLinetypeDash& dash) {
        file(dash.length);
        // On writing, the offset takes the place of the shape number. On reading it lands in
        // shapeNumber, because the flags that tell a text from a shape come later.
        if (file.isFile() && file.isWriting() && hasText(dash))
            file.constant(texts.add(dash.text));
        else
            file(dash.shapeNumber);
        file.rawPoint(dash.offset);
        file(dash.scale, dash.rotation, dash.flags);
        file.hardPointer(dash.style);
        if (!file.isFile())
            file(dash.text);
    });
    if (!file.isFile())
        return;
    texts.file(file, m_data.dashes);
    for (OdDbLinetypeDash& dash : m_data.dashes) {
        // Takes the offset out of shapeNumber and leaves 0 there, as it was no shape.
        if (file.isReading() && hasText(dash))
            dash.text = texts.textAt(std::exchange(dash.shapeNumber, 0));
    }
}

void OdDbLinetypeTableRecord::fileDxf(OdDbDxfFiler& file)
{
    OdDbSymbolTableRecord::fileDxf(file);
    file.subclass("AcDbLinetypeTableRecord");
    fileDxfName(file);
    int alignment = m_data.isScaledToFit ? 'S' : 'A';
    file(3, m_data.description);
    file(72, alignment);
    m_data.isScaledToFit = alignment == 'S';
    file.constant(73, m_data.dashes.size());
    file.constant(40, patternLength());
    file.list(49, m_data.dashes, [&](OdDbLinetypeDash& dash) {
        file(49, dash.length);
        // Before R13 a dash is no more than its length.
        if (!file.since(OdDb::kR13))
            return;
        file(74, dash.flags);
        if (dash.flags == 0)
            return;
        file(75, dash.shapeNumber);
        file(340, dash.style);
        file(46, dash.scale);
        file.angle(50, dash.rotation);
        file(44, dash.offset.x);
        file(45, dash.offset.y);
        if (hasText(dash))
            file(9, dash.text);
    });
}
