/*
 * Writes a synthetic LAS scan, converts it to the program's own cloud file, attaches that to a new
 * drawing and times frames of it through OpenGL. Doing so for 2 and for 20 million points shows
 * whether a frame's cost stays nearly level as the cloud grows.
 */
#include "Bench.h"
#include "drawing/database/NewDrawing.h"
#include "drawing/database/files/ByteCursor.h"
#include "drawing/database/files/WholeFile.h"
#include "drawing/database/tables/OdDbBlockTableRecord.h"
#include "drawing/display/OdGsLayoutHelper.h"
#include "drawing/formats/cloud/CloudConverter.h"
#include "drawing/formats/cloud/OdDbPointCloudEx.h"
#include "io/cloud/OdPointCloudLasDataSource.h"

#include <QIODevice>

#include <random>

namespace {

/// LAS 1.2 with coloured points, scattered over rolling ground.
void writeLas(QIODevice& file, std::uint32_t count)
{
    constexpr std::uint16_t kHeaderSize = 227;
    // Signature, version 1.2 and zeros up to byte 94, where the header size belongs. The fields
    // appended below take 133 bytes more, which makes 227.
    QByteArray bytes = QByteArray("LASF").leftJustified(24, '\0').append("\x01\x02").leftJustified(94, '\0');
    const auto append = [&](auto... values) { (appendBytes(bytes, values), ...); };
    // Point format 2 takes 26 bytes: 12 for the coordinates, 8 written as zeros and 6 for the
    // colour. The record written in the loop must keep to that.
    append(kHeaderSize, std::uint32_t(kHeaderSize), 0u, std::uint8_t(2), std::uint16_t(26), count,
           std::array<int, 5>());
    append(0.001, 0.001, 0.001, 650'000.0, 6'500'000.0, 0.0, std::array<double, 6>());

    // A fixed seed gives the same points in every run.
    std::mt19937 random(1);
    for (; count > 0; --count) {
        // Coordinates are whole thousandths of a metre, so the ground measures 1,600 by 1,000 m
        // and z stays within 40 m of zero.
        const int x = int(random() % 1'600'000);
        const int y = int(random() % 1'000'000);
        const int z = int(20'000 * (std::sin(x / 2e5) + std::cos(y / 2e5)));
        append(x, y, z, std::uint64_t(0), std::uint16_t(x / 25), std::uint16_t(y / 16), std::uint16_t(z));
        // The buffer is flushed every 10,000 points. Counting down to 1 makes the last point
        // trigger a flush too, so nothing is left over; `count` must be above 0 for the header to
        // be written.
        if (count % 10'000 == 1)
            file.write(std::exchange(bytes, {}));
    }
}

struct Costs {
    double converting = 0;
    double memory = 0;
    double frame = 0;
};

Costs costsWith(std::uint32_t points)
{
    writeWholeFile(benchPath("scan.las"), [&](QIODevice& file) { writeLas(file, points); });
    OdPointCloudLasDataSource source(benchPath("scan.las"));
    Costs costs;
    costs.memory =
        extraMemoryOf([&] { costs.converting = secondsOf([&] { convertPointCloud(source, benchPath("scan.rcs")); }); });

    const OdDbDatabasePtr drawing = createDrawing();
    const auto cloud = OdDbPointCloudEx::createObject();
    cloud->attach(benchPath("scan.rcs"));
    drawing->getModelSpaceId().safeOpen<OdDbBlockTableRecord>()->appendOdDbEntity(cloud);
    OdGsLayoutHelper device(*drawing, OdGsDevice::Driver::OpenGL);
    device.onSize({1600, 1000});
    // The margin grows at each call, 1.01, 1.02 and so on, so every frame shows a slightly
    // different view.
    const auto drawAgain = [&, margin = 1.0]() mutable {
        device.activeView().zoomExtents(cloud->getGeomExtents(), margin += 0.01);
        device.invalidate();
        device.frame();
    };
    costs.frame = secondsOf(drawAgain, 8);
    return costs;
}

} // namespace

BENCHMARK(cloud)
{
    const Costs small = costsWith(2'000'000);
    const Costs large = costsWith(20'000'000);
    reportTime("convert 20 million LAS points", large.converting, 15);
    report("memory to convert them", large.memory, 512, "MiB");
    report("a frame of 20 million points / of 2 million", large.frame / small.frame, 1.5);
}
