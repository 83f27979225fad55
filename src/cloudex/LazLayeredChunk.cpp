// The point formats from 6 on. Each field has a stream of its own, empty if the field never changes, so only those
// that we want are decoded. Each of a scanner's four channels has its own models.
#include "cloudex/LazFields.h"
#include "cloudex/LazReader.h"

#include <optional>

namespace {

// Places in the table of layers. Nine are present in each chunk, and colour follows if the format
// has it.
enum LayerIndex { kPlanLayer = 0, kHeightLayer = 1, kIntensityLayer = 4, kColorLayer = 9 };

/// By the number of returns of the pulse, then by the number of this one.
constexpr const char* kReturnKinds[16] = {
    "0123453445555555", "1013333333333333", "2124444444433333", "3345444444444444",
    "4344544444444444", "5344454444444444", "3344445444444444", "4344444544444444",
    "4344444454444444", "5344444445444444", "5344444444544444", "5334444444455444",
    "5334444444455544", "5334444444445554", "5334444444444555", "5334444444444455",
};

// The decoder refers to `bytes` in the same object. So a copy is forbidden, as its decoder would
// read from the original's cursor, and `bytes` must be declared first.
struct Layer {
    explicit Layer(QByteArrayView contents) : bytes(contents) {}
    Layer(const Layer&) = delete;
    bool isEmpty() const { return bytes.size() == 0; }

    ByteCursor bytes;
    ArithmeticDecoder decoder{bytes};
};

// A channel starts from a given point: its height and intensity become the first predictions for
// all kinds of return.
struct Channel {
    Channel(const LasPoint& first, int number, int count)
        : point(first), returnNumber(number), returnCount(count), position(first.position[2])
    {
        intensities.fill(first.intensity);
    }

    LasPoint point;
    int returnNumber;
    int returnCount;
    bool hadNewTime = false;
    std::array<std::uint16_t, 8> intensities;

    std::vector<SymbolModel> changes = symbolModels(8, 128);
    SymbolModel channelStep{3};
    std::vector<SymbolModel> returnCounts = symbolModels(16, 16);
    std::vector<SymbolModel> returnNumbers = symbolModels(16, 16);
    SymbolModel returnStep{13};
    PositionDecoder position;
    IntegerDecoder intensity{16, 4};
};

// The colour is kept apart from the models, because version 3 can use the models of one channel
// with the colour of another.
struct ColorChannel {
    LasColor last;
    ColorDecoder decoder;
};

// The sizes of all layers come first, then their contents in the same order. Unwanted layers are
// cut too, so `bytes` ends up after the last one.
std::vector<QByteArrayView> cutLayers(ByteCursor& bytes, const LazItems& items)
{
    ByteCursor sizes(bytes.bytes(sizeof(std::uint32_t) * (kColorLayer + items.hasColor + items.laterLayers)));
    std::vector<QByteArrayView> layers;
    while (!sizes.atEnd())
        layers.push_back(bytes.bytes(sizes.read<std::uint32_t>()));
    return layers;
}

class LayeredChunk : public LasPointReader {
public:
    LayeredChunk(QByteArrayView firstRecord, const LasPoint& first, const LazItems& items,
                 const std::vector<QByteArrayView>& layers)
        : m_plan(layers[kPlanLayer]),
          m_height(layers[kHeightLayer]),
          m_intensity(layers[kIntensityLayer]),
          m_color(items.hasColor ? layers[kColorLayer] : QByteArrayView()),
          m_isVersion3(items.version == 3),
          m_current(firstRecord[15] >> 4 & 3),
          m_currentColor(m_current)
    {
        // Byte 14 holds the return number in its low half and the count in its high half: 0x21 is
        // return 1 of 2.
        m_channels[m_current].emplace(first, firstRecord[14] & 15, firstRecord[14] >> 4 & 15);
        m_colors[m_current].emplace(first.color);
    }

    LasPoint next() override
    {
        const std::uint32_t changed = decodeChanges();
        // Looked up after `decodeChanges`, which may switch the channel. That call also needs the
        // old `hadNewTime`, while `decodeReturns` needs the new one.
        Channel& channel = *m_channels[m_current];
        channel.hadNewTime = changed & kNewTime;
        decodeReturns(channel, changed);

        const int number = channel.returnNumber;
        const int count = channel.returnCount;
        // The digits go up to 5, so the kinds run from 0 to 11. Return 1 of 2 has the digit 1,
        // which gives kind 2, or 3 with a new time.
        channel.position.movePlan(m_plan.decoder, channel.point,
                                  2 * (kReturnKinds[count][number] - '0') + channel.hadNewTime, count == 1);
        // With an empty layer the point keeps the height that its channel started with.
        if (!m_height.isEmpty())
            channel.position.moveHeight(m_height.decoder, channel.point, number, count);
        if (!m_intensity.isEmpty()) {
            // 0 is a return in the middle, 1 the last, 2 the first and 3 an only one. Each has two
            // predictions, one for points with a new time.
            const int place = 2 * (number == 1) + (number >= count);
            std::uint16_t& intensity = channel.intensities[2 * place + channel.hadNewTime];
            channel.point.intensity = intensity = channel.intensity.decode(m_intensity.decoder, intensity, place);
        }
        // Version 3 tells the colour's models of the channel only at the point where it changes.
        if (!m_color.isEmpty())
            channel.point.color = decodeColor(m_isVersion3 && !(changed & kNewChannel) ? 0 : m_current);
        return channel.point;
    }

private:
    // `kReturnStep` is a field of two bits, the others are flags. The remaining bits can be
    // ignored, as they change nothing in the layers decoded here.
    enum Change { kReturnStep = 3, kNewReturnCount = 4, kNewTime = 16, kNewChannel = 64 };

    std::uint32_t decodeChanges()
    {
        Channel& last = *m_channels[m_current];
        const int context =
            (last.returnNumber == 1) + 2 * (last.returnNumber >= last.returnCount) + 4 * last.hadNewTime;
        const std::uint32_t changed = m_plan.decoder.symbol(last.changes[context]);
        if (changed & kNewChannel) {
            // The symbol is 0 to 2, so the step is 1 to 3 and always leads to another channel:
            // from 3, symbol 0 leads to 0.
            m_current = int(m_current + m_plan.decoder.symbol(last.channelStep) + 1) % 4;
            if (!m_channels[m_current])
                m_channels[m_current].emplace(last.point, last.returnNumber, last.returnCount);
        }
        return changed;
    }

    void decodeReturns(Channel& channel, std::uint32_t changed)
    {
        if (changed & kNewReturnCount)
            channel.returnCount = int(m_plan.decoder.symbol(channel.returnCounts[channel.returnCount]));
        // Adding 15 modulo 16 is a step back by one.
        constexpr int kSteps[] = {0, 1, 15};
        int& number = channel.returnNumber;
        if (const int code = changed & kReturnStep; code < std::ssize(kSteps))
            number = (number + kSteps[code]) % 16;
        else if (channel.hadNewTime)
            number = int(m_plan.decoder.symbol(channel.returnNumbers[number]));
        else
            number = int(number + m_plan.decoder.symbol(channel.returnStep) + 2) % 16;
    }

    LasColor decodeColor(int index)
    {
        // Points to the colour of the channel used last, and makes `index` the current one in the
        // same step.
        LasColor* last = &m_colors[std::exchange(m_currentColor, index)]->last;
        const bool isNew = !m_colors[index];
        if (isNew)
            m_colors[index].emplace(*last);
        // On coming back to a channel, version 3 goes on from the colour of the one that it left.
        if (isNew || !m_isVersion3)
            last = &m_colors[index]->last;
        // `last` is both the prediction and the place for the result. When version 3 comes back to
        // a channel, that is the colour of the channel it left, and the one stored for `index`
        // stays as it was.
        return *last = m_colors[index]->decoder.next(m_color.decoder, *last);
    }

    Layer m_plan;
    Layer m_height;
    Layer m_intensity;
    Layer m_color;
    bool m_isVersion3;
    // Must stay before `m_currentColor`, which is initialised from it.
    int m_current;
    int m_currentColor;
    std::array<std::optional<Channel>, 4> m_channels;
    std::array<std::optional<ColorChannel>, 4> m_colors;
};

} // namespace

// Unlike an interleaved chunk, this takes all its bytes from the cursor at once. The layers are
// only views, so the memory behind them must outlive the reader.
std::unique_ptr<LasPointReader> readLayeredChunk(QByteArrayView firstRecord, const LasPoint& first,
                                                 const LazItems& items, ByteCursor& bytes)
{
    return std::make_unique<LayeredChunk>(firstRecord, first, items, cutLayers(bytes, items));
}
