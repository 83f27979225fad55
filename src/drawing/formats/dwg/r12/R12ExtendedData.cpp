/*
 * Translates an entity's extended data between the packed items of a record and DXF tags. Both
 * directions follow the same rule: an application has to come first, and the items after it belong
 * to it until the next one. Decoding stops at the first item it cannot make sense of and hands
 * back what it had by then, while encoding carries on past what it cannot store and counts it.
 * Names are looked up in the symbol tables passed in, so those must be complete before either
 * direction runs.
 */
#include "drawing/formats/dwg/r12/R12ExtendedData.h"

#include "drawing/database/files/ByteCursor.h"
#include "drawing/database/files/CodePage.h"

#include <QtEndian>

namespace R12 {

namespace {

// These values are both the byte that starts an item and the offset of its tag's code, so they
// cannot be renumbered. Points and reals are ranges: 10 to 13 and 40 to 42.
enum Item : std::uint8_t {
    kString = 0,
    kApplication = 1,
    kControl = 2,
    kLayer = 3,
    kBinary = 4,
    kHandle = 5,
    kPoint = 10,
    kLastPoint = 13,
    kReal = 40,
    kLastReal = 42,
    kShort = 70,
    kLong = 71,
};

// Added when decoding and subtracted when encoding. A tag with a code below 1000 gives a negative
// item, which no case matches.
constexpr int kFirstCode = 1000;
/// A string or a run of bytes gives its length in one byte.
constexpr qsizetype kLongestRun = 255;

QByteArrayView readRun(ByteCursor& in)
{
    return in.bytes(in.read<std::uint8_t>());
}

/// Cuts the run to what its length can say, and then returns false.
bool appendRun(QByteArray& out, QByteArrayView bytes)
{
    // The limit counts encoded bytes, not characters: of 300 bytes the first 255 are kept and the
    // result is false.
    const QByteArrayView kept = bytes.first(std::min(bytes.size(), kLongestRun));
    appendBytes(out, std::uint8_t(kept.size()));
    out += kept;
    return kept.size() == bytes.size();
}

} // namespace

// Items share no common length field, so after an unreadable one there is no telling where the
// next begins, and the rest of the run is given up.
ExtendedData decodeExtendedData(QByteArrayView bytes, const SymbolNames& names)
{
    ExtendedData data;
    ByteCursor in(bytes);
    const auto add = [&](int code, auto value) { data.tags.push_back({kFirstCode + code, value}); };
    try {
        while (!in.atEnd()) {
            const auto item = in.read<std::uint8_t>();
            // The first tag added can only be an application, so an empty list means that none has
            // been seen yet.
            if (item != kApplication && data.tags.empty())
                throw OdError(eEndOfFile);
            switch (item) {
            case kString:
                add(item, CodePage().decode(readRun(in)));
                break;
            case kApplication:
            case kLayer: {
                const QString name =
                    nameAt(item == kLayer ? names.layers : names.applications, in.read<std::int16_t>());
                // An index without a name ends the decoding, for a layer as for an application.
                if (name.isEmpty())
                    throw OdError(eEndOfFile);
                add(item, name);
                break;
            }
            case kControl:
                add(item, QString(in.read<std::uint8_t>() ? "}" : "{"));
                break;
            case kBinary:
                add(item, readRun(in).toByteArray());
                break;
            case kHandle:
                // The eight bytes of a handle are stored highest first, hence the explicit
                // conversion; the encoder mirrors it.
                add(item, OdDbHandle{qFromBigEndian<std::uint64_t>(in.bytes(8).data())});
                break;
            case kShort:
                add(item, std::int64_t(in.read<std::int16_t>()));
                break;
            case kLong:
                add(item, std::int64_t(in.read<std::int32_t>()));
                break;
            default:
                if (item >= kPoint && item <= kLastPoint) {
                    // Y and Z take codes 10 and 20 above X: item 11 becomes the tags 1011, 1021
                    // and 1031.
                    for (int axis = 0; axis < 3; ++axis)
                        add(item + 10 * axis, in.read<double>());
                } else if (item >= kReal && item <= kLastReal) {
                    add(item, in.read<double>());
                } else {
                    throw OdError(eEndOfFile);
                }
            }
        }
        return data;
    } catch (const OdError&) {
        // Tags decoded before the failure stay in the list; the flag tells the caller that it is
        // incomplete.
        data.isCut = true;
        return data;
    }
}

EncodedExtendedData encodeExtendedData(const OdResBufList& tags, const SymbolNames& names)
{
    EncodedExtendedData encoded;
    QByteArray& out = encoded.bytes;
    // False at first, so tags ahead of the first application count as left out.
    bool isApplicationKnown = false;
    // An explicit iterator, because the point case below moves it past the tags it takes in.
    for (auto tag = tags.begin(); tag != tags.end(); ++tag) {
        const int item = tag->code - kFirstCode;
        if (item == kApplication) {
            const std::optional<int> index = indexOf(names.applications, tag->text());
            isApplicationKnown = index.has_value();
            if (isApplicationKnown)
                appendBytes(out, std::uint8_t(item), std::int16_t(*index));
        }
        // An unknown application is counted along with everything under it: one followed by two
        // strings adds three to the count. A known one has been written already and adds nothing.
        if (!isApplicationKnown || item == kApplication) {
            encoded.leftOut += !isApplicationKnown;
            continue;
        }
        switch (item) {
        case kString:
            appendBytes(out, std::uint8_t(item));
            encoded.leftOut += !appendRun(out, CodePage().encode(tag->text()));
            // A cut text is still written, shortened, and counts as left out too.
            break;
        case kControl:
            appendBytes(out, std::uint8_t(item), std::uint8_t(tag->text().startsWith('}')));
            break;
        case kLayer:
            // Without an index there is nothing to store, so the whole item is dropped, its type
            // byte included.
            if (const std::optional<int> layer = indexOf(names.layers, tag->text()))
                appendBytes(out, std::uint8_t(item), std::int16_t(*layer));
            else
                ++encoded.leftOut;
            break;
        case kBinary:
            appendBytes(out, std::uint8_t(item));
            encoded.leftOut += !appendRun(out, tag->bytes());
            break;
        case kHandle:
            appendBytes(out, std::uint8_t(item), qToBigEndian(tag->handle().value));
            break;
        case kShort:
            appendBytes(out, std::uint8_t(item), std::int16_t(tag->integer()));
            break;
        case kLong:
            appendBytes(out, std::uint8_t(item), std::int32_t(tag->integer()));
            break;
        default:
            if (item >= kPoint && item <= kLastPoint) {
                // The Y and the Z follow as tags of their own.
                double axes[3] = {tag->real(), 0, 0};
                // The code to match grows with the iterator: after 1010 comes 1020, then 1030. A
                // missing coordinate stays 0. Tags taken here must not reach the outer loop, where
                // 1020 would be item 20 and counted as left out.
                for (int axis = 1; axis < 3 && std::next(tag) != tags.end() && std::next(tag)->code == tag->code + 10;
                     ++axis)
                    axes[axis] = (++tag)->real();
                appendBytes(out, std::uint8_t(item), axes);
            } else if (item >= kReal && item <= kLastReal) {
                appendBytes(out, std::uint8_t(item), tag->real());
            } else {
                // Also reached by a Y or Z tag that does not directly follow its point's earlier
                // coordinate.
                ++encoded.leftOut;
            }
        }
    }
    return encoded;
}

} // namespace R12
