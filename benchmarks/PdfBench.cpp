#include "Bench.h"
#include "ReferenceDrawing.h"
#include "drawing/plot/pdf/PdfExporter.h"

BENCHMARK(pdf)
{
    const OdDbDatabasePtr drawing = referenceDrawing();
    PdfExportParams params;
    params.paper = {1189, 841};
    int result = kPdfOk;
    double seconds = 0;
    const double memory = extraMemoryOf(
        [&] { seconds = secondsOf([&] { result = exportPdf(*drawing, params, benchPath("reference.pdf")); }); });
    if (result != kPdfOk)
        qFatal("The reference drawing was not exported: %s", qPrintable(pdfExportErrorText(result)));
    reportTime("PDF export of the reference drawing", seconds, 3);
    report("memory of the PDF export", memory, 200, "MiB");
}
