// The point formats 0 to 3. All fields share one stream, so those that we don't want must be decoded too.
#include "cloudex/LazFields.h"
#include "cloudex/LazReader.h"

namespace {

/// By the number of returns of the pulse, then by the number of this one.
constexpr std::uint8_t kReturnKinds[8][8] = {
    {15, 14, 13, 12, 11, 10, 9, 8},  {14, 0, 1, 3, 6, 10, 10, 9},    {13, 1, 2, 4, 7, 11, 11, 10},
    {12, 3, 4, 5, 8, 12, 12, 11},    {11, 6, 7, 8, 9, 13, 13, 12},   {10, 10, 11, 12, 13, 14, 14, 13},
    {9, 10, 11, 12, 13, 14, 15, 14}, {8, 9, 10, 11, 12, 13, 14, 15},
};

/// Times run in up to four sequences, each with its usual step. The times themselves don't affect the decoding.
class TimeSkipper {
public:
    // The second try reads from the sequence that the first one switched to.
    void skip(ArithmeticDecoder& decoder)
    {
        // A writer switches sequence at most once for a point.
        if (!skipInSequence(decoder) && !skipInSequence(decoder))
            throw OdError(eDamagedFile);
    }

private:
    // With a known step, codes 0 to 500 are factors of it, and 501 to 510 stand for -1 to -10. 511
    // is an unchanged time, 512 a new sequence, and 513 to 515 switch one to three sequences on.
    static constexpr int kLargestFactor = 500;
    static constexpr int kSmallestFactor = -10;
    static constexpr int kUnchanged = 511;
    static constexpr int kNewSequence = 512;

    // Both members decide which models are used next, so they must be kept although no time is.
    struct Sequence {
        std::int32_t step = 0;
        int misses = 0;
    };

    /// False after a switch to another sequence.
    bool skipInSequence(ArithmeticDecoder& decoder)
    {
        Sequence& sequence = m_sequences[m_current];
        const bool hasStep = sequence.step != 0;
        const int code = int(decoder.symbol(hasStep ? m_factors : m_withoutStep));
        // Without a step the codes are 0 for an unchanged time, 1 for a first step, 2 for a new
        // sequence and 3 to 5 for a switch.
        const int beyondNew = code - (hasStep ? kNewSequence : 2);
        if (beyondNew > 0) {
            m_current = (m_current + beyondNew) % 4;
        } else if (beyondNew == 0) {
            // The results are dropped, but both calls must stay: they move the stream on, and the
            // first also adapts its models.
            m_steps.decode(decoder, 0, 8);
            decoder.rawBits(32);
            // The four sequences are used in a ring, counted from the newest and not from the
            // current one, so a fifth replaces the oldest.
            m_sequences[m_current = m_newest = (m_newest + 1) % 4] = {};
        } else if (!hasStep && code == 1) {
            sequence = {m_steps.decode(decoder, 0, 0)};
        } else if (hasStep && code != kUnchanged) {
            skipMultiple(decoder, sequence, code > kLargestFactor ? kLargestFactor - code : code);
        }
        return beyondNew <= 0;
    }

    void skipMultiple(ArithmeticDecoder& decoder, Sequence& sequence, int factor)
    {
        // Contexts 1 to 7 belong to the factors; 0 is for a first step and 8 for a new sequence.
        // The largest factor, the smallest and 0 have one each, and are those that count as
        // misses.
        const int extremeContext = factor == kLargestFactor ? 4 : factor == kSmallestFactor ? 6 : factor == 0 ? 7 : 0;
        const int context = extremeContext ? extremeContext : factor < 0 ? 5 : factor == 1 ? 1 : factor < 10 ? 2 : 3;
        // The product is taken in 64 bits and then cut to 32, since 500 times a large step would
        // overflow.
        const std::int32_t step = m_steps.decode(decoder, std::int32_t(std::int64_t(factor) * sequence.step), context);
        if (factor == 1)
            sequence.misses = 0;
        else if (extremeContext && ++sequence.misses > 3)
            sequence = {step};
    }

    SymbolModel m_factors{516};
    SymbolModel m_withoutStep{6};
    IntegerDecoder m_steps{32, 9};
    std::array<Sequence, 4> m_sequences;
    int m_current = 0;
    int m_newest = 0;
};

class InterleavedChunk : public LasPointReader {
public:
    // `first` is already decoded; `next` starts with the point after it. The bytes taken from its
    // record are those that choose models later.
    InterleavedChunk(QByteArrayView firstRecord, const LasPoint& first, const LazItems& items, ByteCursor& bytes)
        : m_decoder(bytes),
          m_items(items),
          m_point(first),
          m_returns(firstRecord[14]),
          m_class(firstRecord[15]),
          m_userData(firstRecord[17]),
          m_extraBytes(symbolModels(items.extraBytes, 256))
    {}

    // The order of the fields is that of the stream, and each call starts where the one before it
    // stopped.
    LasPoint next() override
    {
        decodeCore();
        if (m_items.hasTime)
            m_time.skip(m_decoder);
        if (m_items.hasColor)
            m_point.color = m_color.next(m_decoder, m_point.color);
        // Nothing depends on the extra bytes, so their values are dropped.
        for (SymbolModel& model : m_extraBytes)
            m_decoder.symbol(model);
        return m_point;
    }

private:
    void decodeCore()
    {
        enum { kSource = 1, kUserData = 2, kAngle = 4, kClass = 8, kIntensity = 16, kReturns = 32 };
        const std::uint32_t changed = m_decoder.symbol(m_changes);
        // The byte of the last point chooses the model for the new one. This comes first because
        // the kind of return steers the intensity and the position.
        if (changed & kReturns)
            m_returns = m_decoder.symbol(m_returnModels[m_returns]);
        const int number = m_returns & 7;
        const int count = m_returns >> 3 & 7;
        // A byte of 81 is return 1 of 2 with bit 6 set, so the kind is 1, and the angle uses model
        // 1.
        const int kind = kReturnKinds[count][number];

        if (changed & kIntensity)
            m_intensities[kind] = m_intensity.decode(m_decoder, m_intensities[kind], std::min(kind, 3));
        // An unchanged intensity is that of the last point of the same kind, which need not be the
        // last point.
        m_point.intensity = m_intensities[kind];
        if (changed & kClass)
            m_class = m_decoder.symbol(m_classModels[m_class]);
        if (changed & kAngle)
            m_decoder.symbol(m_angleModels[m_returns >> 6 & 1]);
        if (changed & kUserData)
            m_userData = m_decoder.symbol(m_userDataModels[m_userData]);
        // A prediction is only added to the result and doesn't affect what is read, so 0 will do
        // for a value that is dropped.
        if (changed & kSource)
            m_source.decode(m_decoder, 0);

        m_position.movePlan(m_decoder, m_point, kind, count == 1);
        m_position.moveHeight(m_decoder, m_point, number, count);
    }

    ArithmeticDecoder m_decoder;
    LazItems m_items;
    LasPoint m_point;
    std::uint8_t m_returns;
    std::uint8_t m_class;
    std::uint8_t m_userData;
    // These start at 0, as the heights do, and not at the values of the first point.
    std::array<std::uint16_t, 16> m_intensities{};

    SymbolModel m_changes{64};
    // There is one model for each value of a byte, but most cost little, as a model allocates its
    // counts only on first use.
    std::vector<SymbolModel> m_returnModels = symbolModels(256, 256);
    std::vector<SymbolModel> m_classModels = symbolModels(256, 256);
    std::vector<SymbolModel> m_userDataModels = symbolModels(256, 256);
    std::vector<SymbolModel> m_angleModels = symbolModels(2, 256);
    std::vector<SymbolModel> m_extraBytes;
    IntegerDecoder m_intensity{16, 4};
    IntegerDecoder m_source{16, 1};
    PositionDecoder m_position{0};
    TimeSkipper m_time;
    ColorDecoder m_color;
};

} // namespace

// The reader keeps a reference to `bytes` and moves it on with each point, so the cursor must
// outlive it.
std::unique_ptr<LasPointReader> readInterleavedChunk(QByteArrayView firstRecord, const LasPoint& first,
                                                     const LazItems& items, ByteCursor& bytes)
{
    return std::make_unique<InterleavedChunk>(firstRecord, first, items, bytes);
}
