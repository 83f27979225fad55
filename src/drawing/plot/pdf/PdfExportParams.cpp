#include "drawing/plot/pdf/PdfExportParams.h"

const QStringList& pdfStandardFonts()
{
    static const QStringList kFonts{"Times-Roman",
                                    "Helvetica",
                                    "Courier",
                                    "Symbol",
                                    "Times-Bold",
                                    "Helvetica-Bold",
                                    "Courier-Bold",
                                    "ZapfDingbats",
                                    "Times-Italic",
                                    "Helvetica-Oblique",
                                    "Courier-Oblique",
                                    "Times-BoldItalic",
                                    "Helvetica-BoldOblique",
                                    "Courier-BoldOblique"};
    return kFonts;
}

QString pdfExportErrorText(int code)
{
    switch (code) {
    case kPdfOk:
        return QStringLiteral("Pas d'erreur");
    case kPdfCannotWrite:
        return QStringLiteral("Le fichier PDF ne peut pas être écrit");
    case kPdfNoPages:
        return QStringLiteral("Aucune présentation n'a de quoi faire une page");
    case kPdfLayoutNotFound:
        return QStringLiteral("Une présentation à exporter n'existe pas");
    case kPdfOutOfMemory:
        return QStringLiteral("La mémoire manque pour cette page");
    case kPdfBadWatermark:
        return QStringLiteral("L'image d'un filigrane ne peut pas être lue");
    case kPdfNoPaper:
        return QStringLiteral("La mise en page d'une présentation ne définit pas de papier");
    default:
        return QStringLiteral("Erreur inconnue");
    }
}
