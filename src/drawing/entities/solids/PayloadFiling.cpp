/*
 * Passes a modeller payload, and the wireframe that goes with it, through a filer, with the same
 * functions for reading and writing. The DWG form is an empty mark, a form number, then ciphered
 * blocks or plain bytes; the DXF form is lines of ciphered text. Reading appends to the payload,
 * which must therefore come in empty. Wires and silhouettes are not kept: they are read only to
 * reach what follows, and written as counts of 0.
 */
#include "drawing/entities/solids/PayloadFiling.h"

#include "drawing/database/filing/OdDbDwgFiler.h"
#include "drawing/database/filing/OdDbDxfFiler.h"
#include "drawing/modeler/payload/Payload.h"

namespace {

enum InlineForm : std::int16_t { kCipheredBlocks = 1, kBinary = 2 };

/// Up to an empty block.
void fileCipheredBlocks(OdDbDwgFiler& file, QByteArray& payload)
{
    constexpr qsizetype kBlockSize = 4096;
    const QByteArray ciphered = cipherPayload(payload);
    // The empty block is filed before the loop ends, as it marks the end: 5000 ciphered bytes go
    // out as blocks of 4096, 904 and 0.
    for (qsizetype at = 0;; at += kBlockSize) {
        QByteArray block = ciphered.mid(at, kBlockSize);
        file.sizedBytes(block);
        if (block.isEmpty())
            return;
        // The payload is ciphered whole but read back block by block, so the cipher must undo
        // itself and must not depend on a byte's position.
        if (file.isReading())
            payload += cipherPayload(block);
    }
}

/// Nothing tells its size but its own closing record.
void fileBinary(OdDbDwgFiler& file, QByteArray& payload)
{
    if (file.isWriting())
        return file.bytes(payload, payload.size());
    // The test comes before each read, so not one byte beyond the closing record is taken from the
    // file.
    for (char byte = 0; !endsBinaryPayload(payload); payload += byte)
        file.rawChar(byte);
}

void passWires(OdDbDwgFiler& file)
{
    std::int32_t count = 0;
    for (file(count); count > 0; --count) {
        std::uint8_t type = 0;
        std::int32_t marker = 0, edge = 0;
        std::int16_t color = 0;
        OdGePoint3dArray points;
        bool hasTransform = false, flag = false;
        file(type, marker, color, edge);
        file.list(points);
        file(hasTransform);
        OdGeVector3d row;
        double scale = 1;
        // One variable takes all four rows, since the values are dropped.
        if (hasTransform)
            file(row, row, row, row, scale, flag, flag, flag);
    }
}

void passSilhouettes(OdDbDwgFiler& file)
{
    std::int32_t count = 0;
    for (file(count); count > 0; --count) {
        std::int32_t viewport = 0;
        OdGeVector3d camera;
        bool isPerspective = false, hasWires = false;
        file(viewport, camera, camera, camera, isPerspective, hasWires);
        if (hasWires)
            passWires(file);
    }
}

} // namespace

void fileInlinePayload(OdDbDwgFiler& file, QByteArray& payload)
{
    bool isEmpty = payload.isEmpty();
    file(isEmpty);
    if (isEmpty)
        return;
    // On writing, the encoding picks the form. On reading, the form from the file replaces this
    // first guess, and one that is neither of the two throws, as its length is unknown.
    InlineForm form = encodingOf(payload) == PayloadEncoding::kText ? kCipheredBlocks : kBinary;
    file.constant(form == kCipheredBlocks);
    file(form);
    if (form == kCipheredBlocks)
        fileCipheredBlocks(file, payload);
    else if (form == kBinary)
        fileBinary(file, payload);
    else
        throw OdError(eMakeMeProxy);
}

void fileWireframe(OdDbDwgFiler& file, OdGePoint3d point)
{
    bool isPresent = true, hasPoint = true, hasWires = true;
    std::int32_t isolines = 4;
    file(isPresent);
    if (!isPresent)
        return;
    file(hasPoint);
    if (hasPoint)
        file(point);
    file(isolines, hasWires);
    if (hasWires)
        passWires(file);
    passSilhouettes(file);
}

void fileTextPayload(OdDbDxfFiler& file, QByteArray& payload)
{
    constexpr int kLine = 1, kMore = 3, kLongest = 255;
    if (file.isWriting()) {
        // The split comes after the ciphering, so the cipher must leave line breaks alone. A line
        // of 600 characters becomes a group 1 of 255, then groups 3 of 255 and 90; an empty line
        // writes nothing.
        for (QByteArray line : cipherPayload(payload).replace('\r', "").split('\n')) {
            for (qsizetype at = 0; at < line.size(); at += kLongest)
                file.constant(at == 0 ? kLine : kMore, QString::fromLatin1(line.mid(at, kLongest)));
        }
        return;
    }
    // The pieces of a long line are joined before the line break is added, or it would fall in the
    // middle of the line.
    for (QString line; file(kLine, line); payload += cipherPayload(line.toLatin1()) + '\n') {
        for (QString more; file.nextCode() == kMore && file(kMore, more);)
            line += more;
    }
}
