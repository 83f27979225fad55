// Reads the tags of a text or binary DXF file, each value in the type that its group code gives it.
#pragma once

#include "drawing/database/files/ByteCursor.h"
#include "drawing/database/files/CodePage.h"
#include "drawing/database/filing/OdResBuf.h"

#include <optional>
#include <string_view>

inline constexpr std::string_view kBinaryDxfSentinel{"AutoCAD Binary DXF\r\n\x1a\0", 22};

/// Whether the bytes begin as a DXF file does.
bool looksLikeDxf(QByteArrayView bytes);

class DxfTagReader {
public:
    explicit DxfTagReader(QByteArrayView bytes);

    bool isBinary() const { return m_isBinary; }
    /// Without a code page, texts are UTF-8.
    void setEncoding(std::optional<CodePage> codePage) { m_codePage = codePage; }

    /// Nothing at the end of the bytes. References come as handles. Throws OdError, having moved past the bad tag.
    std::optional<OdResBuf> next();
    /// After an error: moves on to what looks like the start of a record, if the codes are out of step.
    void resynchronize();

    /// The line, or for a binary file the offset, of the last tag.
    std::size_t place() const { return m_place; }
    /// "ligne 120"
    QString describe(std::size_t place) const;

private:
    std::string_view line();
    std::string_view until(char terminator);
    std::optional<OdResBuf> nextText();
    OdResBuf nextBinary();
    OdResBuf fromText(int code, std::string_view value) const;
    QString decode(std::string_view bytes) const;

    QByteArrayView m_bytes;
    ByteCursor m_cursor;
    bool m_isBinary = false;
    bool m_hasWideCodes = false;
    /// There code 5 is the name of a block, not a handle.
    bool m_isInDimStyle = false;
    bool m_isOutOfStep = false;
    std::optional<CodePage> m_codePage = CodePage();
    std::size_t m_linesRead = 0;
    std::size_t m_place = 0;
};
