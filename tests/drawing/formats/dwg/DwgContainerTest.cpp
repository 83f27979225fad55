/*
 * Round trips: values go through the bit writer and reader, sections and object places through a
 * whole container, payloads of solids through the data store, and what is read must equal what was
 * written. The parity test instead takes apart and rebuilds blocks of a sample file. mixedBytes
 * supplies the bulky data.
 */
#include "drawing/formats/dwg/container/DwgContainer.h"
#include "drawing/database/files/DwgBitWriter.h"
#include "drawing/formats/dwg/DwgDamage.h"
#include "drawing/formats/dwg/container/ReedSolomon.h"
#include "drawing/formats/dwg/sections/DwgDataStore.h"
#include "drawing/formats/dwg/sections/DwgObjectMap.h"
#include "support/TestFiles.h"

#include <random>

namespace {

/// Noise and repeats of every length and distance that the compressions tell apart.
QByteArray mixedBytes(qsizetype size)
{
    // Seeded with the size, so a given size gives the same bytes on each run.
    std::mt19937 random(size);
    QByteArray bytes;
    while (bytes.size() < size) {
        // Counting down to 0 inclusive adds at least one byte, so the modulo below never divides
        // by an empty array's size.
        for (int i = random() % (2 << random() % 10); i >= 0; --i)
            bytes += char(random());
        const qsizetype distance = 1 + random() % std::min<qsizetype>(bytes.size(), 2 << random() % 17);
        // Each byte is read after the previous one was added, so a run longer than its distance
        // repeats itself: "ab" at distance 2 goes on as "abab".
        for (int i = random() % (2 << random() % 11); i > 0; --i)
            bytes += bytes[bytes.size() - distance];
    }
    return bytes.left(size);
}

} // namespace

TEST(DwgBits, EveryCodeComesBackAtEveryAlignment)
{
    for (unsigned shift = 1; shift <= 8; ++shift) {
        for (const std::uint64_t number : {0u, 1u, 63u, 64u, 255u, 256u, 500u, 0x7FFFu, 0x8000u, 0xFFFFFFFFu}) {
            // The shift is at most 16, so 32 bits of number end below bit 48 and leave the
            // exponent, from bit 52, alone. The result stays in [1, 2) and equals the default 1.0
            // when number is 0.
            const double real = std::bit_cast<double>(std::bit_cast<std::uint64_t>(1.0) + (number << 2 * shift));
            DwgBitWriter out;
            out.bits(1, shift);
            out.bitShort(number);
            out.bitLong(number);
            out.bitLongLong(number << 20);
            out.objectType(number);
            out.modularChar(-std::int64_t(number));
            out.modularShort(number);
            out.handle({5, number});
            out.defaultDouble(real, 1);
            out.bitDouble(-0.0);
            out.bytes("abc");

            DwgBitReader in(out.view());
            in.skip(shift);
            // Only the low 16 bits are expected here and for the object type: 0xFFFFFFFF comes
            // back as 0xFFFF.
            EXPECT_EQ(in.bitShort(), std::uint16_t(number));
            EXPECT_EQ(in.bitLong(), number);
            EXPECT_EQ(in.bitLongLong(), number << 20);
            EXPECT_EQ(in.objectType(), std::uint16_t(number));
            EXPECT_EQ(in.modularChar(), -std::int64_t(number));
            EXPECT_EQ(in.modularShort(), number);
            EXPECT_EQ(in.handle().value, number);
            EXPECT_EQ(in.defaultDouble(1), real);
            // -0.0 == 0.0 holds, so an equality check would miss a lost sign.
            EXPECT_TRUE(std::signbit(in.bitDouble()));
            EXPECT_EQ(in.bytes(3), "abc");
            EXPECT_THROW(in.rawChar(), OdError);
        }
    }
}

TEST(DwgContainer, SectionsOfAnySizeComeBack)
{
    for (const OdDb::DwgVersion version : {OdDb::kR2004, OdDb::kR2007}) {
        DwgContainer container = newDwgContainer(version);
        for (const int size : {1, 9, 31, 0x7400, 0xF801, 900'000})
            container.sections[QString::number(size)] = mixedBytes(size);
        container.sections["zeros"] = QByteArray(100'000, '\0');
        // The pairs start {1, 1}, {4, 999998}, {9, 3}: the first value grows by ever larger steps,
        // while the second swings up and down.
        for (std::uint64_t i = 1; i < 3000; ++i)
            container.objectPlaces.push_back({i * i, i % 2 ? i : 1'000'000 - i});

        DwgDamage damage;
        const DwgContainer read = readDwgContainer(writeDwgContainer(container), damage);
        EXPECT_TRUE(damage.findings().empty());
        for (const auto& [name, bytes] : container.sections)
            EXPECT_TRUE(read.section(name) == bytes) << version << ' ' << qPrintable(name);
        EXPECT_EQ(writeObjectMap(readObjectMap(read.section(DwgSection::kObjectMap)), 0),
                  writeObjectMap(container.objectPlaces, 0));
    }
}

TEST(DwgContainer, ParityIsThatOfAnotherProgram)
{
    REQUIRE_SAMPLES();
    const QByteArray file = fileContents(samplePath("dwg/libredwg/2007_Helix.dwg"));
    const QByteArray header = file.mid(0x80, 3 * ReedSolomon::kBlockSize);
    const QByteArray page = file.mid(68736, 5 * ReedSolomon::kBlockSize);
    // The expected bytes come from the sample, so an error made alike in both directions still
    // shows.
    EXPECT_TRUE(ReedSolomon::forMaps().interleave(ReedSolomon::forMaps().deinterleave(header)) == header);
    EXPECT_TRUE(ReedSolomon::forData().interleave(ReedSolomon::forData().deinterleave(page)) == page);
}

TEST(DwgContainer, PayloadsOfSolidsComeBack)
{
    REQUIRE_SAMPLES();
    DwgDamage damage;
    const QByteArray file = fileContents(samplePath("dwg/libredwg/example_2018.dwg"));
    DwgSolidPayloads payloads = readDataStore(readDwgContainer(file, damage).section(DwgSection::kDataStore));
    ASSERT_EQ(payloads.size(), 3u);
    for (const auto& [handle, payload] : payloads)
        EXPECT_TRUE(payload.left(20).contains("BinaryFile"));

    // Each size doubles as the handle that its payload is stored under.
    for (const int size : {200'000, 200'001, 2'500'000})
        payloads[size] = mixedBytes(size);
    EXPECT_TRUE(readDataStore(writeDataStore(payloads)) == payloads);
}
