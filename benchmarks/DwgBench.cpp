/*
 * Saves the reference drawing as DWG and reads that file back, each three times. Writing must come
 * first, because it makes the file that is read.
 */
#include "Bench.h"
#include "ReferenceDrawing.h"
#include "drawing/formats/DrawingFile.h"

BENCHMARK(dwg)
{
    const QString path = benchPath("reference.dwg");
    OdDbDatabasePtr drawing = readDrawingFile(referenceDrawingPath()).database;
    const double writing = secondsOf([&] { saveDrawingFile(*drawing, path, {{OdDb::kDwg, OdDb::kR2018}}); }, 3);

    // Closing a drawing is no part of reading the next.
    std::vector<OdDbDatabasePtr> opened;
    const double reading = secondsOf([&] { opened.push_back(readDrawingFile(path).database); }, 3);
    reportTime("read the reference drawing", reading, 0.75);
    reportTime("write it", writing, 1.5);
}
