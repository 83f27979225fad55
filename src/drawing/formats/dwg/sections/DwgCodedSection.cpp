/*
 * Wraps bit-coded data in sentinels, a size and a checksum, and unwraps it again. Reading splits
 * the bits into the streams a filer needs; writing joins them in the order that the split expects.
 * From R2007 the bits open with the place where the references start.
 */
#include "drawing/formats/dwg/sections/DwgCodedSection.h"

#include "drawing/database/files/ByteCursor.h"
#include "drawing/formats/dwg/DwgDamage.h"
#include "drawing/formats/dwg/container/DwgChecksums.h"

namespace {

/// The size grew to 64 bits in a maintenance release of 2010.
bool hasLongSize(const DwgContainer& container)
{
    return container.version >= OdDb::kR2018 || (container.version >= OdDb::kR2010 && container.maintenance > 3);
}

} // namespace

DwgInStreams openCodedSection(const DwgContainer& container, const QString& name, const DwgSentinel& sentinel,
                              DwgDamage& damage)
{
    const auto section = container.sections.find(name);
    // A missing section and a wrong opening sentinel both throw, while a wrong checksum is only
    // reported to `damage`.
    if (section == container.sections.end() || !section->second.startsWith(sentinel.opening()))
        throw OdError(eDamagedFile, "Section introuvable");
    const QByteArrayView framed = QByteArrayView(section->second).sliced(DwgSentinel::kSize);
    ByteCursor in(framed);
    const std::uint64_t size = hasLongSize(container) ? in.read<std::uint64_t>() : in.read<std::uint32_t>();
    DwgBitReader bits(in.bytes(size));
    // The checksum covers the size field and the bits, so it is taken before the cursor moves on
    // to the stored value.
    const std::uint16_t crc = dwgCrc16(framed.first(in.position()));
    damage.checkSum(name, in.read<std::uint16_t>() == crc);
    if (container.version < OdDb::kR2007)
        return {bits};
    const std::uint32_t referencesStart = bits.rawLong();
    return DwgInStreams::split(bits, referencesStart, true);
}

QByteArray writeCodedSection(const DwgContainer& container, const DwgSentinel& sentinel, DwgOutStreams& streams)
{
    DwgBitWriter bits;
    if (container.version >= OdDb::kR2007) {
        streams.appendTextStream();
        // The text must be appended before this, as it moves the end of the values. The 32 counts
        // this number itself: 100 bits of values put the references at 132.
        bits.rawLong(streams.values.position() + 32);
    }
    bits.append(streams.values);
    bits.append(streams.references);

    QByteArray framed;
    appendBytes(framed, std::uint32_t(bits.view().size()));
    // The upper half of a 64-bit size.
    if (hasLongSize(container))
        appendBytes(framed, std::uint32_t(0));
    framed.append(bits.view());
    appendBytes(framed, dwgCrc16(framed));
    return sentinel.opening() + framed + sentinel.closing();
}
