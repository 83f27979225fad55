/*
 * Encodes a thumbnail for the drawing's version and wraps it in the preview section. The entries
 * of that section hold absolute addresses, so `writePreview` must be told where the section will
 * lie in the file.
 */
#include "drawing/formats/dwg/sections/DwgPreview.h"

#include "drawing/database/files/ByteCursor.h"
#include "drawing/formats/dwg/container/DwgSentinel.h"

#include <QBuffer>
#include <QImage>

namespace {

#pragma pack(push, 1)
struct Entry {
    enum Kind : std::uint8_t { kHeader = 1, kBmp = 2, kPng = 6 } kind;
    std::uint32_t address;
    std::uint32_t size;
};
#pragma pack(pop)

} // namespace

QByteArray previewPicture(const QImage& image, OdDb::DwgVersion version)
{
    constexpr qsizetype kBmpFileHeaderSize = 14;
    if (image.isNull())
        return {};
    QBuffer file;
    if (version >= OdDb::kR2013) {
        image.save(&file, "PNG");
        return file.data();
    }
    // Going through RGB32 first drops the alpha channel before the palette is made.
    image.convertToFormat(QImage::Format_RGB32).convertToFormat(QImage::Format_Indexed8).save(&file, "BMP");
    // The section holds the bitmap without its file header.
    return file.data().mid(kBmpFileHeaderSize);
}

QByteArray writePreview(const QByteArray& picture, std::uint32_t address)
{
    constexpr std::uint32_t kHeaderSize = 80;
    QByteArray body(1, picture.isEmpty() ? 0 : 2);
    if (!picture.isEmpty()) {
        // The data starts 23 bytes after the sentinel: 4 for the size, 1 for the count and 9 for
        // each entry.
        const std::uint32_t data = address + DwgSentinel::kSize + sizeof(std::uint32_t) + 1 + 2 * sizeof(Entry);
        const Entry::Kind kind = picture.startsWith("\x89PNG") ? Entry::kPng : Entry::kBmp;
        appendBytes(body, Entry{Entry::kHeader, data, kHeaderSize});
        appendBytes(body, Entry{kind, data + kHeaderSize, std::uint32_t(picture.size())});
        body.append(kHeaderSize, '\0').append(picture);
    }
    QByteArray section = kPreviewSentinel.opening();
    appendBytes(section, std::uint32_t(body.size()));
    return section + body + kPreviewSentinel.closing();
}
