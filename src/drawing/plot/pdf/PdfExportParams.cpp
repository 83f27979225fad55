/*
 * Supplies the font names that watermarks refer to by number, the French messages for result
 * codes, and the password checks made before an export starts. The length check on one password
 * feeds the check of a whole set of parameters, whose result code the message functions can then
 * put into words.
 */
#include "drawing/plot/pdf/PdfExportParams.h"

const QStringList& pdfStandardFonts()
{
    // A name's position is the number that a watermark stores in `font`: 0 is Times-Roman and 13
    // is Courier-BoldOblique. Moving or inserting a name would change the face of watermarks
    // numbered before.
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
        return QStringLiteral(
            "Aucune des présentations à exporter ne contient d'objet : aucun fichier PDF n'a été écrit");
    case kPdfLayoutNotFound:
        return QStringLiteral("Une présentation à exporter n'existe pas");
    case kPdfOutOfMemory:
        return QStringLiteral("La mémoire manque pour cette page");
    case kPdfBadWatermark:
        return QStringLiteral("L'image d'un filigrane ne peut pas être lue");
    case kPdfNoPaper:
        return QStringLiteral("La mise en page d'une présentation ne définit pas de papier");
    case kPdfArchiveLocked:
        return QStringLiteral("Un PDF/A ne peut pas être protégé par un mot de passe : un fichier d'archive doit "
                              "s'ouvrir pour tous. Choisissez PDF/A « Aucun » ou retirez les mots de passe.");
    case kPdfPasswordTooLong:
        return QStringLiteral("Un mot de passe PDF tient en %1 octets au plus (un caractère accentué en prend "
                              "deux) : aucun lecteur n'ouvrirait le fichier avec un mot de passe plus long.")
            .arg(kLongestPdfPassword);
    default:
        return QStringLiteral("Erreur inconnue");
    }
}

QString pdfExportErrorText(int code, const QString& failure)
{
    return failure.isEmpty() ? pdfExportErrorText(code) : pdfExportErrorText(code) + u'\n' + failure;
}

bool isPdfPasswordTooLong(const QString& password)
{
    // Counts bytes and not characters: 63 letters é and one ASCII letter make 127 bytes and pass,
    // while 64 letters é make 128 and are refused.
    return password.toUtf8().size() > kLongestPdfPassword;
}

int refusedPdfSecurity(const PdfExportParams& params)
{
    // Either password alone locks the file. The archive test comes before the length test, so a
    // PDF/A with an overlong password gives kPdfArchiveLocked.
    const bool isLocked = !params.userPassword.isEmpty() || !params.ownerPassword.isEmpty();
    if (params.pdfA && isLocked)
        return kPdfArchiveLocked;
    if (isPdfPasswordTooLong(params.userPassword) || isPdfPasswordTooLong(params.ownerPassword))
        return kPdfPasswordTooLong;
    return kPdfOk;
}
