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
    // The peak is taken afresh just before the export, so that what earlier cases held at their own peaks is not
    // counted; what they still hold is neither.
    report("memory of the PDF export: its peak beyond what was held before", memory, 200, "MiB");
}
