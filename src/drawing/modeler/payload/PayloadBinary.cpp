/*
 * Reads and writes the binary encoding: a signature, four 32-bit integers, three strings and three
 * reals, then the records up to a closing one. Each record is a word for its type, then tagged
 * fields, then an end mark. Reading folds the narrower and paired forms into the kinds of
 * `PayloadField`, and writing picks one form for each kind. A record that still carries its source
 * bytes is copied whole when the payload came from binary.
 */
#include "drawing/database/files/ByteCursor.h"
#include "drawing/modeler/payload/PayloadCodecs.h"

namespace {

constexpr char kSignature[] = "ACIS BinaryFile";
constexpr char kNewerSignature[] = "ASM BinaryFile4";

/// Those that are no kind of field of their own.
enum Tag : std::uint8_t {
    kByte = 2,
    kShort = 3,
    kFloat = 5,
    kMediumString = 8,
    kLongString = 9,
    kFalse = 11,
    kWordPart = 14,
    kEndOfRecord = 17,
    kLiteral = 18,
    kPair = 22,
};

template <class Length>
QByteArray readString(ByteCursor& in)
{
    return in.bytes(in.read<Length>()).toByteArray();
}

// Joins the parts of a hyphenated word: "plane" under kWordPart and then "surface" under kWord
// give "plane-surface". Any other tag throws, which also makes this the check for tags that
// `readField` doesn't know.
QByteArray readWord(ByteCursor& in, std::uint8_t tag)
{
    QByteArray word;
    for (; tag == kWordPart; tag = in.read<std::uint8_t>())
        word += readString<std::uint8_t>(in) + '-';
    if (tag != PayloadField::kWord)
        throw OdError(eDamagedFile);
    return word + readString<std::uint8_t>(in);
}

PayloadField readField(ByteCursor& in, std::uint8_t tag)
{
    using enum PayloadField::Kind;
    const auto kind = [&] { return PayloadField::Kind(tag); };
    switch (tag) {
    case kByte:
        return {kInteger, double(in.read<std::int8_t>())};
    case kShort:
        return {kInteger, double(in.read<std::int16_t>())};
    case kInteger:
    case kPointer:
    case kChoice:
        return {kind(), double(in.read<std::int32_t>())};
    case kLongInteger:
        return {kind(), double(in.read<std::int64_t>())};
    case kFloat:
        return {kReal, in.read<float>()};
    case kReal:
        return {kReal, in.read<double>()};
    case kString:
        return {kString, 0, readString<std::uint8_t>(in)};
    case kMediumString:
        return {kString, 0, readString<std::uint16_t>(in)};
    case kLongString:
    case kLiteral:
        return {kString, 0, readString<std::uint32_t>(in)};
    case kLogical:
    case kFalse:
        // True and false are separate tags with no value after them, so the tag itself gives the
        // number.
        return {kLogical, double(tag == kLogical)};
    case kOpen:
    case kClose:
        return {kind()};
    case kPosition:
    case kVector:
        return {.kind = kind(), .vector = in.read<OdGeVector3d>()};
    default:
        return {kWord, 0, readWord(in, tag)};
    }
}

std::vector<PayloadField> readFields(ByteCursor& in)
{
    std::vector<PayloadField> fields;
    // The end mark is consumed here, which leaves the cursor at the next record's type.
    for (std::uint8_t tag; (tag = in.read<std::uint8_t>()) != kEndOfRecord;) {
        // A pair has one tag for two doubles, so both are read as if each had its own. The braces
        // guarantee that the first is read first.
        if (tag == kPair)
            fields.insert(fields.end(), {readField(in, PayloadField::kReal), readField(in, PayloadField::kReal)});
        else
            fields.push_back(readField(in, tag));
    }
    return fields;
}

void writeWord(QByteArray& out, const QByteArray& word)
{
    const QByteArrayList parts = word.split('-');
    for (const QByteArray& part : parts) {
        // The length has a single byte, so a part is cut at 255 bytes to keep the two in
        // agreement.
        const QByteArray text = part.left(UINT8_MAX);
        // Comparing addresses, not text, finds the last part even when an earlier one has the same
        // text.
        appendBytes(out, &part == &parts.back() ? char(PayloadField::kWord) : char(kWordPart),
                    std::uint8_t(text.size()));
        out += text;
    }
}

void writeField(QByteArray& out, const PayloadField& field)
{
    using enum PayloadField::Kind;
    const char tag = char(field.kind);
    switch (field.kind) {
    case kWord:
        return writeWord(out, field.text);
    case kLogical:
        return appendBytes(out, field.number != 0 ? tag : char(kFalse));
    case kOpen:
    case kClose:
        return appendBytes(out, tag);
    // Binary has no tag for an untyped number, so it goes out as a real.
    case kUntypedNumber:
    case kReal:
        return appendBytes(out, char(kReal), field.number);
    case kPosition:
    case kVector:
        return appendBytes(out, tag, field.vector);
    case kLongInteger:
        return appendBytes(out, tag, field.whole());
    case kString:
        // A text of 255 bytes still fits the one-byte length; one of 256 takes the long form with
        // four bytes.
        if (field.text.size() <= UINT8_MAX)
            appendBytes(out, tag, std::uint8_t(field.text.size()));
        else
            appendBytes(out, kLongString, std::uint32_t(field.text.size()));
        out += field.text;
        return;
    // Integers, pointers and choices all take four bytes, matching `readField`.
    default:
        return appendBytes(out, tag, std::int32_t(field.whole()));
    }
}

QByteArray closingRecord(bool isNewer)
{
    QByteArray bytes;
    writeWord(bytes, isNewer ? "End-of-ASM-data" : "End-of-ACIS-data");
    return bytes;
}

} // namespace

PayloadEncoding encodingOf(const QByteArray& bytes)
{
    return bytes.startsWith('A') ? PayloadEncoding::kBinary : PayloadEncoding::kText;
}

bool endsBinaryPayload(const QByteArray& bytes)
{
    // The plain suffix test comes first, so the closing records are built only for bytes that
    // could match.
    return bytes.endsWith("data") && (bytes.endsWith(closingRecord(true)) || bytes.endsWith(closingRecord(false)));
}

Payload readBinaryPayload(const QByteArray& bytes)
{
    if (!bytes.startsWith(kSignature) && !bytes.startsWith(kNewerSignature))
        throw OdError(eUnsupportedFileFormat);
    ByteCursor in(bytes);
    // Both signatures are 15 bytes long, so one skip serves either; the -1 leaves out the
    // terminating zero.
    in.skip(sizeof kSignature - 1);
    const auto [version, recordCount, topLevelCount, flags] = in.read<std::array<std::int32_t, 4>>();
    Payload payload{.version = version, .topLevelCount = topLevelCount, .flags = flags};
    for (QByteArray& text : payload.origin)
        text = readField(in, in.read<std::uint8_t>()).text;
    for (double& measure : payload.measures)
        measure = readField(in, in.read<std::uint8_t>()).number;
    while (!in.atEnd()) {
        const size_t start = in.position();
        const QByteArray type = readWord(in, in.read<std::uint8_t>());
        // Must come before `readFields`: the closing record is a bare word with no end mark, so
        // reading on would run past the end.
        if (endsRecords(type))
            break;
        // The braces evaluate in order, so `position` is taken after the fields are read and the
        // source spans type, fields and end mark.
        payload.records.push_back({type, readFields(in), bytes.mid(start, in.position() - start)});
    }
    return payload;
}

QByteArray writeBinaryPayload(const Payload& payload)
{
    QByteArray out = payload.version >= PayloadVersion::kR2018 ? kNewerSignature : kSignature;
    const bool hasHistory = payload.flags & 1;
    // The record count is written as 0. The lowest flag is cleared because reading stops at the
    // history, so none is written: flags of 3 become 2.
    appendBytes(out, payload.version, 0, payload.topLevelCount, payload.flags - hasHistory);
    for (const QByteArray& text : payload.origin)
        writeField(out, {PayloadField::kString, 0, text});
    for (const double measure : payload.measures)
        writeField(out, {PayloadField::kReal, measure});
    for (const PayloadRecord& record : payload.records) {
        // Source bytes from text would be meaningless here, hence the test of the encoding. A
        // changed record whose source was not emptied would be written in its old form.
        if (payload.encoding == PayloadEncoding::kBinary && !record.source.isEmpty()) {
            out += record.source;
            continue;
        }
        writeWord(out, record.type);
        for (const PayloadField& field : record.fields)
            writeField(out, field);
        appendBytes(out, kEndOfRecord);
    }
    return out + closingRecord(payload.version >= PayloadVersion::kR2013);
}
