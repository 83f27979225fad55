// Plot style tables of both kinds: read, written and read again, and made into the renderer's restyling. An input
// that starts with 'T' is the text of a table, packed here into a file, so that its lines are reached at all.
#include "drawing/plot/PlotStyleTable.h"
#include "support/FuzzSupport.h"

#include <zlib.h>

namespace {
QByteArray packed(QByteArrayView text)
{
    QByteArray stream = qCompress(text.toByteArray()).mid(4);
    QByteArray file = "PIAFILEVERSION_2.0,CTBVER1,compress\r\npmzlibcodec";
    const auto put = [&](std::uint32_t value) {
        for (int i = 0; i < 4; ++i)
            file += char(value >> (8 * i) & 0xFF);
    };
    put(std::uint32_t(adler32(1, reinterpret_cast<const Bytef*>(stream.data()), uInt(stream.size()))));
    put(std::uint32_t(text.size()));
    put(std::uint32_t(stream.size()));
    return file + stream;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    QByteArray bytes = fuzzBytes(data, size);
    if (bytes.startsWith('T'))
        bytes = packed(QByteArrayView(bytes).sliced(1));
    for (const bool isColourDependent : {true, false}) {
        try {
            const PlotStyleTable table = PlotStyleTable::read(bytes, isColourDependent);
            table.restyle();
            PlotStyleTable::read(table.write(), isColourDependent);
        } catch (const std::exception&) {
        }
    }
    return 0;
}
