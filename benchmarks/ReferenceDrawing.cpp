/*
 * Makes a synthetic DXF drawing once, keeps it on disk and reads it back for benchmarks. A
 * generator with a fixed seed yields the tags of one entity after another, and a pass through the
 * drawing reader and writer turns them into the stored file. Later calls with the same count reuse
 * that file, so a change to the generator shows only once the old file is deleted.
 */
#include "ReferenceDrawing.h"

#include "Bench.h"
#include "drawing/formats/DrawingFile.h"
#include "drawing/formats/dxf/DxfTagWriter.h"

#include <QFile>

#include <random>

namespace {

constexpr OdDbFileFormat kFormat{OdDb::kDxf, OdDb::kR2000};

OdResBufList scatteredEntity(int index, std::mt19937& random)
{
    const auto between = [&](double low, double high) { return std::uniform_real_distribution(low, high)(random); };
    const auto type = [&](const char* name) {
        return OdResBufList{{0, QString(name)}, {8, QString("Layer %1").arg(random() % 20)}};
    };
    const double x = between(0, 10'000);
    const double y = between(0, 7'000);
    // Each run of 20 indices gives 8 lines, 3 arcs, 3 circles, 4 polylines and 2 texts: index 38
    // has share 18 and becomes "Text 38".
    const int share = index % 20;
    OdResBufList tags = type(share < 8    ? "LINE"
                             : share < 11 ? "ARC"
                             : share < 14 ? "CIRCLE"
                             : share < 18 ? "LWPOLYLINE"
                                          : "TEXT");
    const auto add = [&](const OdResBufList& more) { tags.insert(tags.end(), more.begin(), more.end()); };

    add({{10, x}, {20, y}});
    if (share < 8) {
        add({{11, x + between(-20, 20)}, {21, y + between(-20, 20)}});
    } else if (share < 11) {
        add({{40, between(5, 15)}, {50, between(0, 360)}, {51, between(0, 360)}});
    } else if (share < 14) {
        add({{40, between(5, 15)}});
    } else if (share < 18) {
        // The pair added above is the first vertex, so 2 to 7 more make 3 to 8.
        for (auto more = 2 + random() % 6; more > 0; --more)
            add({{10, x + between(-10, 10)}, {20, y + between(-10, 10)}});
    } else {
        add({{40, 2.5}, {1, QString("Text %1").arg(index)}});
    }
    return tags;
}

} // namespace

QString referenceDrawingPath(int entities)
{
    const QString path = benchPath(QString("reference-%1.dxf").arg(entities));
    if (QFile::exists(path))
        return path;

    DxfTagWriter outline(kFormat);
    outline.write(0, "SECTION");
    outline.write(2, "ENTITIES");
    std::mt19937 random(1);
    for (int index = 0; index < entities; ++index)
        outline.write(scatteredEntity(index, random));
    outline.write(0, "ENDSEC");
    outline.write(0, "EOF");
    // The tags hold nothing but an ENTITIES section; the database read from them is what gets
    // saved.
    saveDrawingFile(*readDrawing(outline.takeBytes()).database, path, {.format = kFormat});
    return path;
}

OdDbDatabasePtr referenceDrawing(int entities)
{
    return readDrawingFile(referenceDrawingPath(entities)).database;
}
