// Prints a layout as its page set-up says: the printer it names, its paper the way round that the plot reads, and the
// plot drawn in pieces at the printer's resolution. The print preview draws the same pieces at the resolution at which
// it shows them, so that it shows the page as printed.
#pragma once

#include <QString>

#include <optional>

class OdDbDatabase;
class OdDbLayout;
class OdDbObjectId;
class QPainter;
class QPrinter;

/// Why the layout cannot be printed, if it cannot.
std::optional<QString> printerProblem(const OdDbLayout& layout);
/// The printer, paper and orientation of the page set-up; false when the system has no such printer.
bool configurePrinter(QPrinter& printer, const OdDbLayout& layout);
/// Prints a layout on the PDF device: a file of one page, through our own writer, as its page set-up says.
/// Returns a PdfExportResult; `failure` says why a file could not be written.
int printLayoutToPdf(const OdDbDatabase& database, OdDbObjectId layoutId, const QString& path,
                     QString* failure = nullptr);
/// Draws the layout on the printer's page: as pictures in pieces, or as vectors. The pictures are as fine as the
/// printer, up to 600 dpi, unless `dotsPerInch` says otherwise.
void printLayout(QPainter& painter, QPrinter& printer, const OdDbDatabase& database, OdDbObjectId layoutId,
                 bool viaPictures = true, std::optional<double> dotsPerInch = std::nullopt);
