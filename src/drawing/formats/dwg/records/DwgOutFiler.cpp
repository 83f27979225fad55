/*
 * Encodes the fields of one record for a given DWG version and spreads them over the streams for
 * values, texts and references. Depending on the version, several of these may be one and the same
 * writer, so the order of calls decides the layout. What cannot be kept in full is remembered in
 * flags, and a solid payload is set aside, for the caller to query once the object has been filed.
 */
#include "drawing/formats/dwg/records/DwgOutFiler.h"

DwgOutFiler::DwgOutFiler(const DwgFormat& format, const DwgFileContents& contents, DwgOutStreams& streams,
                         std::uint64_t ownHandle)
    : OdDbDwgFiler(false, kFile, format.version, contents.database),
      m_format(format),
      m_contents(contents),
      m_values(streams.values),
      m_texts(format.hasTextStream() ? streams.texts : streams.values),
      m_references(format.hasTextStream() || ownHandle ? streams.references : streams.values)
{}

void DwgOutFiler::fileInteger(IntegerEncoding encoding, std::int64_t& value)
{
    switch (encoding) {
    case kBit:
        return m_values.bit(value != 0);
    case kTwoBits:
        return m_values.bits(value & 3, 2);
    case kRawChar:
        return m_values.rawChar(value);
    case kRawShort:
        return m_values.rawShort(value);
    case kRawLong:
        return m_values.rawLong(value);
    case kBitShort:
        return m_values.bitShort(value);
    case kBitLong:
        return m_values.bitLong(value);
    case kBitLongLong:
        m_values.bitLongLong(value);
        // The second number carries the top eight bits. The unsigned cast keeps the sign from
        // being shifted in: -1 gives 255 here.
        if (m_isCustom)
            m_values.bitLongLong(std::uint64_t(value) >> 56);
    }
}

void DwgOutFiler::text(QString& value)
{
    const bool isWide = m_format.hasTextStream();
    // The terminating null is counted in the length, but an empty text is written as length 0
    // without one.
    const QByteArray narrow = isWide || value.isEmpty() ? QByteArray() : m_format.codePage.encode(value) + '\0';
    const qsizetype size = isWide ? value.size() : narrow.size();
    for (qsizetype done = 0;;) {
        const qsizetype length = std::min<qsizetype>(size - done, UINT16_MAX);
        m_texts.bitShort(length);
        if (isWide)
            writeWideText(m_texts, QStringView(value).sliced(done, length));
        else
            m_texts.bytes(QByteArrayView(narrow).sliced(done, length));
        done += length;
        // A custom class's text goes on in further pieces until one is shorter than 65535: 70000
        // characters become 65535 and 4465, and exactly 65535 are followed by an empty piece.
        // Other classes get a single piece, and whatever remains is reported as cut.
        if (!m_isCustom || length < UINT16_MAX) {
            m_hasCutText |= done < size;
            return;
        }
    }
}

void DwgOutFiler::color(OdCmColor& value)
{
    if (before(OdDb::kR2004)) {
        m_hasIndexedTrueColor |= value.isByColor();
        return m_values.bitShort(value.colorIndex());
    }
    QString colorName = value.colorName();
    QString bookName = value.bookName();
    m_values.bitShort(0);
    m_values.bitLong(value.packed());
    // Bit 1 announces the colour name and bit 2 the book name, so 3 means that both follow, in
    // that order.
    m_values.rawChar((colorName.isEmpty() ? 0 : 1) | (bookName.isEmpty() ? 0 : 2));
    for (QString* name : {&colorName, &bookName}) {
        if (!name->isEmpty())
            text(*name);
    }
}

void DwgOutFiler::thickness(double& value)
{
    // From 2000 on a zero thickness costs one bit and no number follows. Older files hold the
    // number in any case.
    if (since(OdDb::kR2000))
        m_values.bit(value == 0);
    if (before(OdDb::kR2000) || value != 0)
        m_values.bitDouble(value);
}

void DwgOutFiler::extrusion(OdGeVector3d& value)
{
    const bool isDefault = value == OdGeVector3d::kZAxis;
    if (since(OdDb::kR2000))
        m_values.bit(isDefault);
    if (before(OdDb::kR2000) || !isDefault)
        (*this)(value);
}

void DwgOutFiler::reference(OdDbObjectId& id, OdDb::ReferenceType type)
{
    // An object outside the file still gets a reference, with its type and the handle 0, so that
    // those after it keep their places.
    m_references.handle({std::uint8_t(type), reachesFile(id) ? id.handle().value : 0});
}

void DwgOutFiler::ownedEntities(OdDbObjectIdArray& ids)
{
    OdDbObjectIdArray written = ids;
    std::erase_if(written, [this](OdDbObjectId id) { return !reachesFile(id); });
    if (since(OdDb::kR2004)) {
        list(written, [this](OdDbObjectId& id) { hardOwner(id); });
        return;
    }
    // Makes sure that there is a first and a last: an empty list files two null references, a
    // single entity is named twice.
    written.resize(std::max<std::size_t>(written.size(), 1));
    softPointer(written.front());
    softPointer(written.back());
}

void DwgOutFiler::remainder(OdDbRawRecord& record)
{
    // Nothing written on this path tells a reader of another version. Wrapped records go straight
    // to writeRawRecord, after a header that does.
    if (!record.isEmpty() && record.version != version())
        throw OdError(eNotApplicable);
    writeRawRecord(record);
}

void DwgOutFiler::writeRawRecord(const OdDbRawRecord& record)
{
    if (record.version >= OdDb::kR2007 && !record.isFromDxf && before(OdDb::kR2007)) {
        // The file has no stream for its texts, so the record keeps its own.
        DwgOutStreams nested;
        nested.values.append(record.data, record.dataBits);
        nested.texts.append(record.strings, record.stringBits);
        nested.appendTextStream();
        m_values.append(nested.values);
    } else {
        // Where the file has no text stream, both lines write to the same one, and the strings
        // land right behind the data.
        m_values.append(record.data, record.dataBits);
        m_texts.append(record.strings, record.stringBits);
    }
    for (OdDbRawRecord::Reference kept : record.references)
        reference(kept.id, kept.type);
    // Only set aside here; DwgObjectWriter fetches it after filing and stores it under the
    // object's handle.
    if (!record.solidPayload.isEmpty())
        m_solidPayload = record.solidPayload;
}
