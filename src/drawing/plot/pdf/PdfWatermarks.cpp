/*
 * Builds the page content that stamps texts and pictures over an exported page, and the catalogue
 * entries that PDF/A asks for. A stamp is measured as a box in points with y upwards, given a
 * corner and a turn by place, and drawn through one matrix that turns it about its centre. Its
 * operators go into the returned stream, while the fonts, pictures and opacity states they name go
 * into the caller's resources, so a page needs both.
 */
#include "drawing/plot/pdf/PdfWatermarks.h"

#include "drawing/database/runtime/OdError.h"
#include "drawing/text/fonts/InstalledFonts.h"

#include <QColorSpace>
#include <QImage>
#include <QRawFont>
#include <QTransform>

#include <cmath>
#include <numbers>

namespace {

/// Stamps keep this far from the edges, in points.
constexpr double kEdge = 18;
/// Mean advance of the standard fonts for a size of 1.
constexpr double kMeanAdvance = 0.55;
constexpr double kCapHeight = 0.7;

// QTransform multiplies row vectors, as PDF does, so its six numbers go into cm in their own order
// without a transpose.
QByteArray matrixOf(const QTransform& t)
{
    return QStringLiteral("%1 %2 %3 %4 %5 %6 cm\n")
        .arg(t.m11(), 0, 'f', 4)
        .arg(t.m12(), 0, 'f', 4)
        .arg(t.m21(), 0, 'f', 4)
        .arg(t.m22(), 0, 'f', 4)
        .arg(t.dx(), 0, 'f', 3)
        .arg(t.dy(), 0, 'f', 3)
        .toLatin1();
}

/// The lower left corner of a box of that size at that position, with its turn, on a page of `page` points.
std::pair<QPointF, double> place(int position, const QSizeF& box, const QSizeF& page, double rotation)
{
    const double w = page.width();
    const double h = page.height();
    // The angle of the page's own diagonal, which the two diagonal positions use in place of the
    // rotation asked for: 600 by 800 points give about 0.93 radians, or 53 degrees.
    const double diagonal = std::atan2(h, w);
    const QPointF centred((w - box.width()) / 2, (h - box.height()) / 2);
    switch (position) {
    case PdfWatermark::kUpperLeftToLowerRight:
        return {centred, -diagonal};
    case PdfWatermark::kLowerLeftToUpperRight:
        return {centred, diagonal};
    case PdfWatermark::kUpperLeft:
        return {{kEdge, h - kEdge - box.height()}, rotation};
    case PdfWatermark::kUpperRight:
        return {{w - kEdge - box.width(), h - kEdge - box.height()}, rotation};
    case PdfWatermark::kLowerRight:
        return {{w - kEdge - box.width(), kEdge}, rotation};
    case PdfWatermark::kLowerLeft:
        return {{kEdge, kEdge}, rotation};
    case PdfWatermark::kHeader:
        return {{centred.x(), h - kEdge - box.height()}, rotation};
    case PdfWatermark::kFooter:
        return {{centred.x(), kEdge}, rotation};
    case PdfWatermark::kNearLeft:
        return {{kEdge, centred.y()}, rotation};
    case PdfWatermark::kNearRight:
        return {{w - kEdge - box.width(), centred.y()}, rotation};
    default:
        return {centred, rotation};
    }
}

QByteArray imageStream(PdfFile& pdf, const QImage& picture)
{
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB888);
    QByteArray data;
    // QImage pads its scan lines to a multiple of four bytes, while PDF wants the rows packed. A
    // picture 5 pixels wide has lines of 16 bytes, of which 15 are copied.
    for (int y = 0; y < rgb.height(); ++y)
        data.append(reinterpret_cast<const char*>(rgb.constScanLine(y)), rgb.width() * 3);
    return pdfReference(pdf.addStream("/Type /XObject /Subtype /Image /Width " + QByteArray::number(rgb.width()) +
                                          " /Height " + QByteArray::number(rgb.height()) +
                                          " /ColorSpace /DeviceRGB /BitsPerComponent 8",
                                      data));
}

/// The TrueType file of an installed face; none when the face has no file that can go in as it is.
std::optional<QString> trueTypeFile(const QString& face)
{
    if (face.isEmpty())
        return {};
    const std::optional<InstalledFont> installed = matchInstalledFont({face}, false, false);
    if (!installed || installed->faceIndex != 0 ||
        !installed->path.endsWith(QLatin1String(".ttf"), Qt::CaseInsensitive))
        return {};
    return installed->path;
}

/// The width of the text set in that file, for a size of 1.
double advanceOf(const QString& path, const QString& text)
{
    const QRawFont raw(path, 1000);
    double advance = 0;
    for (const QChar c : text) {
        // Characters past Latin-1 are measured as a question mark, the same substitute that
        // stampWatermarks embeds. Measuring them one by one leaves out kerning, which the Tj
        // operator does not apply either.
        const QList<quint32> glyphs = raw.glyphIndexesForString(QString(c.unicode() < 256 ? c : QChar(u'?')));
        if (!glyphs.isEmpty())
            advance += raw.advancesForGlyphIndexes(glyphs).value(0).x() / 1000;
    }
    // A file that gives no widths falls back to the estimate, so that a text that is not empty has
    // a width above zero to divide by.
    return advance > 0 ? advance : kMeanAdvance * text.size();
}

} // namespace

QByteArray standardFont(const QByteArray& baseFont)
{
    // The symbol fonts have their own encodings.
    const bool isSymbol = baseFont == "Symbol" || baseFont == "ZapfDingbats";
    return "<< /Type /Font /Subtype /Type1 /BaseFont " + pdfName(baseFont) +
           (isSymbol ? QByteArray() : QByteArray(" /Encoding /WinAnsiEncoding")) + " >>";
}

// Marks are drawn in list order, so a later one lies over an earlier one. Each is wrapped in q and
// Q, which keeps its matrix, colour and opacity from reaching the next mark or what follows the
// stream.
QByteArray stampWatermarks(PdfFile& pdf, const std::vector<PdfWatermark>& watermarks, int pageIndex, const QSizeF& page,
                           PdfResources& resources, const PdfFontEmbedder& embed)
{
    const QSizeF pagePoints(points(page.width()), points(page.height()));
    QByteArray stream;
    int number = 0;
    for (const PdfWatermark& mark : watermarks) {
        // Counted before a mark can be skipped, so a mark has the same resource names on each page
        // and no two marks share one.
        ++number;
        if (mark.page >= 0 && mark.page != pageIndex)
            continue;
        const QByteArray state = "WM" + QByteArray::number(number);
        const QByteArray alpha = pdfNumber(std::clamp(mark.opacity, 0, 100) / 100.0, 2);
        resources.states += "/" + state + " << /ca " + alpha + " /CA " + alpha + " >> ";
        // Added in page axes after the placing, so the offset does not turn with the stamp.
        const QPointF offset(points(mark.offsetX), points(mark.offsetY));

        if (!mark.imagePath.isEmpty()) {
            const QImage picture(mark.imagePath);
            if (picture.isNull())
                throw OdError(eCantOpenFile, mark.imagePath);
            QSizeF box(points(mark.imageWidth), points(mark.imageHeight));
            // A box without width or height counts as no size given. The picture then fills the
            // page between the edges in its own proportions: on 600 by 800 points, one of 1000 by
            // 500 pixels becomes 564 by 282.
            if (mark.fitsPage || box.isEmpty())
                box = QSizeF(picture.size()).scaled(pagePoints - QSizeF(2 * kEdge, 2 * kEdge), Qt::KeepAspectRatio);
            const auto [corner, turn] = place(mark.position, box, pagePoints, mark.rotation);
            const QByteArray name = "WI" + QByteArray::number(number);
            resources.images += "/" + name + " " + imageStream(pdf, picture) + " ";
            QTransform t;
            // Each call acts before the ones already made, so this reads upwards: the unit square
            // that Do paints is scaled to the box, centred on the origin, turned, and moved into
            // place.
            t.translate(corner.x() + offset.x() + box.width() / 2, corner.y() + offset.y() + box.height() / 2);
            t.rotateRadians(turn);
            t.translate(-box.width() / 2, -box.height() / 2);
            t.scale(box.width(), box.height());
            stream +=
                "q /" + state + " gs\n" + matrixOf(QTransform(t.m11(), t.m12(), t.m21(), t.m22(), t.dx(), t.dy()));
            stream += "/" + name + " Do Q\n";
            continue;
        }
        if (mark.text.isEmpty())
            continue;

        const QByteArray fontName = "WF" + QByteArray::number(number);
        double perSize = kMeanAdvance * mark.text.size();
        // A negative font number asks for the TrueType face by name. Without a usable file, the
        // index test below fails too and Helvetica is taken.
        const std::optional<QString> trueType = mark.font < 0 ? trueTypeFile(mark.trueTypeFace) : std::nullopt;
        if (trueType) {
            PdfEmbeddedFont font{*trueType, {}};
            for (const QChar c : mark.text)
                font.characters.insert(c.unicode() < 256 ? c.unicode() : '?');
            resources.fonts += "/" + fontName + " " + embed(font) + " ";
            perSize = advanceOf(*trueType, mark.text);
        } else {
            const QStringList& fonts = pdfStandardFonts();
            const QByteArray base =
                mark.font >= 0 && mark.font < fonts.size() ? fonts[mark.font].toLatin1() : QByteArray("Helvetica");
            resources.fonts += "/" + fontName + " " + standardFont(base) + " ";
        }
        double size = std::max(1, mark.fontSize);
        const bool isDiagonal = mark.position == PdfWatermark::kUpperLeftToLowerRight ||
                                mark.position == PdfWatermark::kLowerLeftToUpperRight;
        // The size follows from the width: ten characters in a standard font are taken as 5.5 wide
        // for a size of 1, so a page 600 points wide gives 564 / 5.5, or about 102.5. A diagonal
        // stamp has the length of the page's diagonal as its room.
        if (mark.fitsPage) {
            const double room = isDiagonal ? std::hypot(pagePoints.width(), pagePoints.height()) : pagePoints.width();
            size = (room - 2 * kEdge) / perSize;
        }
        const QSizeF box(size * perSize, size * kCapHeight);
        const auto [corner, turn] = place(mark.position, box, pagePoints, mark.rotation);
        QTransform t;
        t.translate(corner.x() + offset.x() + box.width() / 2, corner.y() + offset.y() + box.height() / 2);
        t.rotateRadians(turn);
        t.translate(-box.width() / 2, -box.height() / 2);
        // The lowest byte is red and the third is blue, so 0x0000FF writes 1.000 0.000 0.000.
        const std::uint32_t c = mark.colour;
        stream += "q /" + state + " gs\n" + matrixOf(t);
        stream += QStringLiteral("%1 %2 %3 rg\n")
                      .arg((c & 0xFF) / 255.0, 0, 'f', 3)
                      .arg((c >> 8 & 0xFF) / 255.0, 0, 'f', 3)
                      .arg((c >> 16 & 0xFF) / 255.0, 0, 'f', 3)
                      .toLatin1();
        stream += "BT /" + fontName + " " + QByteArray::number(size, 'f', 2) + " Tf 0 0 Td " + pdfLiteral(mark.text) +
                  " Tj ET Q\n";
    }
    return stream;
}

QByteArray addPdfAMetadata(PdfFile& pdf, const PdfExportParams& params, const QString& date)
{
    // An ampersand or a less-than sign in a title would otherwise break the XML. UTF-8 agrees with
    // the byte order mark in the packet header.
    const auto escaped = [](const QString& text) { return text.toHtmlEscaped().toUtf8(); };
    // Expects two leading characters, then year, month, day, hour, minute and second without
    // separators; what follows them is not read. The Z declares the time as UTC.
    const QString isoDate =
        QStringLiteral("%1-%2-%3T%4:%5:%6Z")
            .arg(date.mid(2, 4), date.mid(6, 2), date.mid(8, 2), date.mid(10, 2), date.mid(12, 2), date.mid(14, 2));
    QByteArray xmp = "<?xpacket begin=\"\xEF\xBB\xBF\" id=\"W5M0MpCehiHzreSzNTczkc9d\"?>\n"
                     "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\"><rdf:RDF "
                     "xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\">\n"
                     "<rdf:Description rdf:about=\"\" xmlns:pdfaid=\"http://www.aiim.org/pdfa/ns/id/\" "
                     "xmlns:dc=\"http://purl.org/dc/elements/1.1/\" xmlns:xmp=\"http://ns.adobe.com/xap/1.0/\" "
                     "xmlns:pdf=\"http://ns.adobe.com/pdf/1.3/\">\n";
    xmp += "<pdfaid:part>" + QByteArray::number(params.pdfA) +
           "</pdfaid:part><pdfaid:conformance>B</pdfaid:conformance>\n";
    xmp += "<dc:title><rdf:Alt><rdf:li xml:lang=\"x-default\">" + escaped(params.title) +
           "</rdf:li></rdf:Alt></dc:title>\n";
    xmp += "<dc:creator><rdf:Seq><rdf:li>" + escaped(params.author) + "</rdf:li></rdf:Seq></dc:creator>\n";
    xmp += "<xmp:CreateDate>" + isoDate.toLatin1() + "</xmp:CreateDate>\n";
    xmp += "<xmp:CreatorTool>" + escaped(params.creator.isEmpty() ? QStringLiteral("TessarIV") : params.creator) +
           "</xmp:CreatorTool>\n";
    xmp += "<pdf:Producer>" + escaped(params.producer.isEmpty() ? QStringLiteral("TessarIV") : params.producer) +
           "</pdf:Producer>\n";
    xmp += "<pdf:Keywords>" + escaped(params.keywords) + "</pdf:Keywords>\n";
    xmp += "</rdf:Description></rdf:RDF></x:xmpmeta>\n<?xpacket end=\"w\"?>";
    // Readers look for the metadata in plain text.
    QByteArray catalogue =
        " /Metadata " + pdfReference(pdf.addStream("/Type /Metadata /Subtype /XML", xmp, kUnfiltered));
    const QByteArray profile = QColorSpace(QColorSpace::SRgb).iccProfile();
    // Without a profile an output intent has nothing to point at, so the metadata entry goes back
    // alone.
    if (profile.isEmpty())
        return catalogue;
    const int icc = pdf.addStream("/N 3", profile);
    // The GTS_PDFA1 subtype serves the later parts of PDF/A as well, so it does not follow
    // params.pdfA.
    catalogue += " /OutputIntents [<< /Type /OutputIntent /S /GTS_PDFA1 /OutputConditionIdentifier (sRGB IEC61966-2.1)"
                 " /DestOutputProfile " +
                 pdfReference(icc) + " >>]";
    return catalogue;
}
