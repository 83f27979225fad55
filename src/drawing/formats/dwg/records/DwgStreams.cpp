/*
 * Splits a record into its streams when reading and joins the texts to the values when writing.
 * The end of the values is laid out to be read backwards: a flag, the size of the texts, perhaps a
 * second size word, then the texts, so split and appendTextStream must change together.
 */
#include "drawing/formats/dwg/records/DwgStreams.h"

#include "drawing/database/runtime/OdError.h"

namespace {

/// Set in the size of the texts when a second word, before it, holds the higher bits.
constexpr std::uint64_t kHasHighWord = 0x8000;

} // namespace

DwgInStreams DwgInStreams::split(const DwgBitReader& record, std::uint64_t referencesStart, bool hasTextStream)
{
    DwgInStreams streams{
        record.range(record.position(), referencesStart), {}, record.range(referencesStart, record.end())};
    // Cuts the given number of bits off the end of the values, so successive calls walk backwards
    // and what remains is the values alone.
    const auto takeLast = [&values = streams.values](std::uint64_t bitCount) {
        if (bitCount > values.remaining())
            throw OdError(eDamagedFile);
        const DwgBitReader last = values.range(values.end() - bitCount, values.end());
        values = values.range(values.position(), last.position());
        return last;
    };
    if (hasTextStream && takeLast(1).bit()) {
        std::uint64_t size = takeLast(16).rawShort();
        // The lower word gives 15 bits and the word before it the rest. A size of 70000 bits is
        // stored as 2 and 4464 with the mark set: 4464 + 2 * 32768 = 70000.
        if (size & kHasHighWord)
            size = size - kHasHighWord + takeLast(16).rawShort() * kHasHighWord;
        streams.texts = takeLast(size);
    }
    return streams;
}

void DwgOutStreams::clear()
{
    values.clear();
    texts.clear();
    references.clear();
}

void DwgOutStreams::appendTextStream()
{
    const std::uint64_t size = texts.position();
    // Checked before anything is appended, as the higher part has to fit into one 16-bit word.
    if (size / kHasHighWord > UINT16_MAX)
        throw OdError(eFileWriteError, "Un objet contient trop de texte pour un fichier DWG");
    values.append(texts);
    if (size >= kHasHighWord)
        values.rawShort(size / kHasHighWord);
    if (size > 0)
        values.rawShort(size < kHasHighWord ? size : size | kHasHighWord);
    // Written even without texts, when this zero bit is all that is added.
    values.bit(size > 0);
}

QString readWideText(DwgBitReader& in, std::size_t length)
{
    const QByteArray bytes = in.bytes(2 * length);
    QStringView text(reinterpret_cast<const char16_t*>(bytes.constData()), qsizetype(length));
    while (text.endsWith(u'\0'))
        text.chop(1);
    return text.toString();
}

void writeWideText(DwgBitWriter& out, QStringView text)
{
    // No length is written here; the caller files it beforehand.
    out.bytes({reinterpret_cast<const char*>(text.utf16()), 2 * text.size()});
}

QByteArray readNarrowText(DwgBitReader& in, std::size_t length)
{
    QByteArray bytes = in.bytes(length);
    // The whole length has been consumed by then, so the stream stands behind the field even if
    // the text ends early.
    bytes.truncate(qstrlen(bytes));
    return bytes;
}
