/*
 * Reads the fields of one record from up to three bit readers, for values, texts and references,
 * some of which may be one and the same. Nothing in the record names its fields, so they must be
 * asked for in exactly the order in which they were filed. The readers belong to the caller and
 * move on with each read, so a later filer on the same streams continues where this one stopped.
 */
#include "drawing/formats/dwg/records/DwgInFiler.h"

#include "drawing/database/OdDbDatabase.h"

// Texts share the reader of the values before 2007; references share it only if there is no own
// handle either. The own handle is also the base for handles filed relative to it.
DwgInFiler::DwgInFiler(const DwgFormat& format, OdDbDatabase* database, DwgInStreams& streams, std::uint64_t ownHandle)
    : OdDbDwgFiler(true, kFile, format.version, database),
      m_format(format),
      m_values(streams.values),
      m_texts(format.hasTextStream() ? streams.texts : streams.values),
      m_references(format.hasTextStream() || ownHandle ? streams.references : streams.values),
      m_ownHandle(ownHandle)
{}

void DwgInFiler::fileInteger(IntegerEncoding encoding, std::int64_t& value)
{
    switch (encoding) {
    case kBit:
        value = m_values.bits(1);
        break;
    case kTwoBits:
        value = m_values.bits(2);
        break;
    case kRawChar:
        value = m_values.rawChar();
        break;
    case kRawShort:
        value = m_values.rawShort();
        break;
    case kRawLong:
        value = m_values.rawLong();
        break;
    case kBitShort:
        value = m_values.bitShort();
        break;
    case kBitLong:
        value = m_values.bitLong();
        break;
    case kBitLongLong:
        // A custom class files the low 56 bits first and the rest as a second number:
        // 0x0100000000000002 comes as 2, then 1.
        value = m_values.bitLongLong();
        if (m_isCustom)
            value |= m_values.bitLongLong() << 56;
        break;
    }
}

void DwgInFiler::text(QString& value)
{
    value.clear();
    // A record whose texts are all empty may have no stream for them.
    if (m_format.hasTextStream() && m_texts.end() == 0)
        return;
    // Narrow bytes are gathered over all chunks and decoded once, so a character split between two
    // chunks stays whole.
    QByteArray narrow;
    for (bool goesOn = true; goesOn;) {
        const std::size_t length = m_texts.bitShort();
        if (m_format.hasTextStream())
            value += readWideText(m_texts, length);
        else
            narrow += readNarrowText(m_texts, length);
        // A full chunk announces another: 70000 units come as 65535 and 4465, and exactly 65535
        // are followed by an empty chunk. For other classes 65535 is an ordinary length.
        goesOn = m_isCustom && length == UINT16_MAX;
    }
    if (!narrow.isEmpty())
        value = withoutUnicodeEscapes(m_format.codePage.decode(narrow));
}

void DwgInFiler::color(OdCmColor& value)
{
    const auto index = std::int16_t(m_values.bitShort());
    if (before(OdDb::kR2004)) {
        value = OdCmColor::fromIndex(std::abs(index));
        return;
    }
    const std::uint32_t packed = m_values.bitLong();
    // The top byte of the packed value tells its kind. Below `kByLayer` the index read first
    // counts, without its sign.
    value = packed >> 24 >= OdCmColor::kByLayer ? OdCmColor::fromPacked(packed) : OdCmColor::fromIndex(std::abs(index));
    // Bit 1 announces a colour name, bit 2 a book name; 3 means both, in this order.
    if (const int hasNames = m_values.rawChar()) {
        QString colorName;
        QString bookName;
        if (hasNames & 1)
            text(colorName);
        if (hasNames & 2)
            text(bookName);
        value.setNames(colorName, bookName);
    }
}

void DwgInFiler::thickness(double& value)
{
    // Before 2000 no bit is filed, and the version test keeps one from being consumed.
    value = since(OdDb::kR2000) && m_values.bit() ? 0 : m_values.bitDouble();
}

void DwgInFiler::extrusion(OdGeVector3d& value)
{
    if (since(OdDb::kR2000) && m_values.bit())
        value = OdGeVector3d::kZAxis;
    else
        (*this)(value);
}

OdDbObjectId DwgInFiler::idOf(DwgHandle handle) const
{
    return database()->reserveId({handle.absolute(m_ownHandle)});
}

// The expected type is ignored: the handle is taken whatever its code says.
void DwgInFiler::reference(OdDbObjectId& id, OdDb::ReferenceType)
{
    id = idOf(m_references.handle());
}

void DwgInFiler::ownedEntities(OdDbObjectIdArray& ids)
{
    if (since(OdDb::kR2004)) {
        references(ids, OdDb::kHardOwner);
        return;
    }
    // Only the two ends are read here. The list stays as it is until the chain is followed, so
    // `ids` must still exist at the same address then.
    m_chain.ids = &ids;
    softPointer(m_chain.first);
    softPointer(m_chain.last);
}

void DwgInFiler::remainder(OdDbRawRecord& record)
{
    record = {version(), m_format.maintenance};
    record.dataBits = m_values.remaining();
    record.data = m_values.bitsAsBytes(record.dataBits);
    // Where texts or references share the reader of the values, the data above has already used it
    // up, and nothing is left to store twice.
    record.stringBits = m_texts.remaining();
    record.strings = m_texts.bitsAsBytes(record.stringBits);
    record.solidPayload = m_solidPayload;
    record.isFromDxf = m_isFromDxf;
    // Less than a byte is only what fills the record up.
    while (m_references.remaining() >= 8) {
        const DwgHandle handle = m_references.handle();
        // A handle whose code is not a reference type is kept as a soft pointer, with its absolute
        // target.
        const bool namesType = handle.code >= OdDb::kSoftOwner && handle.code <= OdDb::kHardPointer;
        record.references.push_back({idOf(handle), namesType ? OdDb::ReferenceType(handle.code) : OdDb::kSoftPointer});
    }
}

std::uint64_t DwgInFiler::remainingBits() const
{
    // A shared reader is counted once.
    return m_values.remaining() + (&m_texts != &m_values ? m_texts.remaining() : 0) +
           (&m_references != &m_values ? m_references.remaining() : 0);
}

bool DwgInFiler::lookAhead(const std::function<void(OdDbDwgFiler&)>& read) const
{
    // The readers are copied, so whatever `read` consumes, this filer stays where it is.
    DwgInStreams rest{m_values, m_texts, m_references};
    DwgInFiler ahead(m_format, database(), rest, m_ownHandle);
    try {
        read(ahead);
        return true;
    } catch (const OdError&) {
        return false;
    }
}
