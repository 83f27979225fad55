/*
 * Packs vertex colours into the binary items of an xrecord and unpacks them again. Storing reads
 * the present record first and compares, so an unchanged list leaves the dictionary alone.
 */
#include "drawing/entities/meshes/VertexColorRecord.h"

#include "drawing/database/objects/OdDbDictionary.h"
#include "drawing/database/objects/OdDbXrecord.h"

#include <QtEndian>

namespace {

const QString kKey = "TESSAR_VERTEX_COLORS";
constexpr int kBinaryCode = 310;
constexpr qsizetype kColorSize = 4;
/// As many as one binary tag of DXF holds.
constexpr size_t kColorsPerItem = 31;

} // namespace

std::vector<OdCmEntityColor> readVertexColors(const OdDbObject& mesh)
{
    const auto record = mesh.extensionEntry(kKey).open<OdDbXrecord>();
    if (!record)
        return {};
    // The items are joined before they are split into colours, so the reader does not depend on
    // how the bytes were divided among them.
    QByteArray bytes;
    for (const OdResBuf& item : record->data())
        bytes += item.bytes();
    std::vector<OdCmEntityColor> colors;
    // An incomplete colour at the end is left out.
    for (qsizetype at = 0; at + kColorSize <= bytes.size(); at += kColorSize)
        colors.push_back(OdCmEntityColor::fromPacked(qFromLittleEndian<quint32>(bytes.constData() + at)));
    return colors;
}

void storeVertexColors(OdDbObject& mesh, const std::vector<OdCmEntityColor>& colors)
{
    if (readVertexColors(mesh) == colors)
        return;
    if (colors.empty())
        return mesh.createExtensionDictionary()->remove(kKey);
    const auto record = OdDbXrecord::createObject();
    for (size_t first = 0; first < colors.size(); first += kColorsPerItem) {
        // The last item may be shorter: 70 colours make items of 31, 31 and 8, that is 124, 124
        // and 32 bytes.
        const size_t count = std::min(kColorsPerItem, colors.size() - first);
        QByteArray bytes(count * kColorSize, 0);
        for (size_t i = 0; i < count; ++i)
            qToLittleEndian<quint32>(colors[first + i].packed(), bytes.data() + i * kColorSize);
        record->edit().push_back({kBinaryCode, bytes});
    }
    mesh.createExtensionDictionary()->setAt(kKey, record);
}
