/*
 * Plots layouts into pages of a PDF and writes the result to a byte array or to a path. Both entry
 * points go through `exported`, which checks the passwords, finds each layout, has an Assembly
 * plot it, and only then calls back to have the file written. Pages share the objects kept by the
 * Assembly: font programs, layer groups and the page tree. The catalogue is built last because it
 * lists what the pages gathered. Errors thrown on the way become result codes in `exported`.
 */
#include "drawing/plot/pdf/PdfExporter.h"

#include "drawing/database/InsertUnits.h"
#include "drawing/database/OdDbDatabase.h"
#include "drawing/database/files/WholeFile.h"
#include "drawing/database/layouts/LayoutManager.h"
#include "drawing/database/runtime/OdError.h"
#include "drawing/database/tables/OdDbLayerTableRecord.h"
#include "drawing/database/views/OdDbViewport.h"
#include "drawing/plot/LayoutPlot.h"
#include "drawing/plot/PlotSettingsValidator.h"
#include "drawing/plot/pdf/PdfObjects.h"
#include "drawing/plot/pdf/PdfRewrite.h"
#include "drawing/plot/pdf/PdfWatermarks.h"

#include <QBuffer>
#include <QDateTime>
#include <QFileInfo>
#include <QRawFont>

#include <cmath>

namespace {

// Builds the change of colours for one layout: its plot style table first, if the layout plots
// with one, then the colour policy of the export on top. The table is therefore still read under
// Monochrome or Greyscale, since it can change more than colours, such as line weights.
Restyle restyleOf(const OdDbLayout& layout, PdfExportParams::Colours colours)
{
    const OdDbPlotSettings::Data& page = layout.plotSettings();
    std::optional<PlotStyleTable> table;
    if (page.plotsPlotStyles && !page.styleSheet.isEmpty()) {
        try {
            table = PlotSettingsValidator::instance().loadPlotStyleTable(page.styleSheet);
        } catch (const OdError&) {
            // A table that cannot be read plots the colours as they are, as on the screen.
        }
    }
    // An empty function tells that there is nothing to restyle. The two calls below rely on the
    // same convention when they test `styled`.
    if (!table && colours == PdfExportParams::Colours::AsTheyAre)
        return {};
    Restyle styled = table ? table->restyle() : Restyle();
    // Captured by value, because the function is called during the plot, after these locals are
    // gone.
    return [styled, colours](ResolvedTraits& traits) {
        if (styled)
            styled(traits);
        // Alpha is carried over, so a half-transparent red becomes a half-transparent black and
        // not a solid one.
        if (colours == PdfExportParams::Colours::Monochrome)
            traits.rgba = qRgba(0, 0, 0, qAlpha(traits.rgba));
        else if (colours == PdfExportParams::Colours::Greyscale)
            traits.rgba = toGrey(traits.rgba);
    };
}

// Gathers one PDF file. Call addPage for each page in order, then write once: write fills in the
// page tree and builds the catalogue from the layers and titles that the pages have left here, so
// a page added later would be missing from them.
class Assembly {
public:
    Assembly(const PdfExportParams& params)
        : m_params(params),
          m_pdf(params.flags & PdfExportParams::kCompressed, params.flags & PdfExportParams::kAsciiHex)
    {
        // Each page names its parent, but the parent lists its pages, which are not known yet. The
        // number is taken now and the object is put in by write.
        m_pagesObject = m_pdf.reserve();
    }

    // Plots one layout and adds its page: the drawing goes into a content stream in dots, then the
    // images, fonts, layers and forms that the stream names become objects, and the page
    // dictionary ties them together. `title` serves the bookmarks and the measuring viewports.
    void addPage(const OdDbDatabase& database, OdDbObjectId layoutId, const QString& title)
    {
        const auto layout = layoutId.safeOpen<OdDbLayout>();
        PlotOverrides overrides;
        if (plotsExtentsOnPaper(*layout, m_params))
            overrides.extentsOnPaper = m_params.paper;
        overrides.hidesLines = m_params.flags & PdfExportParams::kHiddenLines;
        LayoutPlot plot(database, layoutId, overrides);
        const PagePlacement& placement = plot.placement();
        // The plot is made in whole dots, rounded up so that the page's edge is not cut. At 600
        // dpi there are about 23.62 dots to a millimetre, so a width of 210 mm gives 4960.6 and
        // becomes 4961 dots.
        const double dotsPerMillimetre = m_params.vectorDpi / kMillimetresPerInch;
        const QSize dots(int(std::ceil(placement.page.width() * dotsPerMillimetre)),
                         int(std::ceil(placement.page.height() * dotsPerMillimetre)));

        PdfContentOptions options;
        options.dotsPerMillimetre = dotsPerMillimetre;
        const bool trueTypeGeometry = m_params.flags & PdfExportParams::kTrueTypeAsGeometry;
        const bool shxGeometry = m_params.flags & PdfExportParams::kShxAsGeometry;
        options.trueTypeAsText = !trueTypeGeometry;
        options.shxAsText = !shxGeometry;
        options.embedsFonts = m_params.flags & PdfExportParams::kEmbeddedFonts;
        // Searchable text is asked for only where the letters are drawn as geometry, because real
        // text can be searched already. Bit 2 stands for TrueType and bit 1 for SHX, so 3 asks for
        // both.
        options.searchableTrueType = trueTypeGeometry && (m_params.searchableText & 2);
        options.searchableShx = shxGeometry && (m_params.searchableText & 1);
        options.searchesAnyCharacter = m_params.searchesWithCtrlF;
        options.layersAsOptionalContent = m_params.flags & PdfExportParams::kLayers;
        options.solidHatches = m_params.solidHatches;
        options.gradientHatches = m_params.gradientHatches;
        options.otherHatches = m_params.otherHatches;
        options.hatchDotsPerInch = m_params.hatchDpi;
        options.colourImageDotsPerInch = m_params.colourImageDpi;
        options.monochromeImageDotsPerInch = m_params.monochromeImageDpi;
        options.imageQuality = m_params.imageQuality;
        options.compressesImages = m_params.compressesImages;
        options.cropsImages = m_params.cropsImages;
        options.upscalesImages = m_params.upscalesImages;
        options.mergesLines = m_params.flags & PdfExportParams::kMergeLines;
        options.simplifiesGeometry = m_params.flags & PdfExportParams::kSimpleGeometry;
        options.exportsHyperlinks = m_params.flags & PdfExportParams::kHyperlinks;
        options.skipsHiddenViewportBorders = m_params.ignoresInvisibleViewportBorders;
        options.blocksAsForms = m_params.blocksAsPdfBlocks;
        options.xrefsAsForms = m_params.xrefsAsPdfBlocks;
        options.drawsShadedViewsAsPictures = !m_params.forcesShadedViewportsAsVectors;
        // Clamped before the cast, so that a number out of range, such as 5, gives the last kind
        // of pieces and not a value that the enumeration lacks.
        options.shadedPieces = PdfShadedPieces(std::clamp(m_params.shadedViewports, 0, 2));
        options.transparentShadedBackground = m_params.hidesShadedViewportBackground;
        options.searchableShadedText = m_params.searchableShadedText;
        options.onlyEntities.insert(m_params.selection.begin(), m_params.selection.end());
        options.deflates = m_params.flags & PdfExportParams::kCompressed;

        const double width = points(placement.page.width());
        const double height = points(placement.page.height());
        const double k = kPointsPerInch / m_params.vectorDpi;
        PdfPageContent content(options, dots);
        // Lets the plot draw in dots with y downwards, while PDF counts points with y upwards. At
        // 600 dpi k is 72 / 600 = 0.12, so a dot (x, y) lands at (0.12 x, height - 0.12 y). The q
        // here and the Q after the plot keep this matrix away from the watermarks that follow.
        content.append("q " + pdfNumber(k, 6) + " 0 0 " + pdfNumber(-k, 6) + " 0 " + pdfNumber(height) + " cm\n");
        // Layers that are off are plotted only when layers go in as optional content, where
        // layerGroup records them as off. Without the groups, their objects would simply show on
        // the page.
        const bool showsOffLayers =
            (m_params.flags & PdfExportParams::kLayers) && (m_params.flags & PdfExportParams::kOffLayers);
        plot.render(content, dotsPerMillimetre, restyleOf(*layout, m_params.colours), true, showsOffLayers);
        content.append("Q\n");

        PdfResources resources;
        for (const auto& [name, image] : content.images())
            resources.images += "/" + name + " " + imageObject(image) + " ";
        // The sign tells strokes from fills, and the shift by one keeps a stroke of 0 percent
        // apart from a fill of 0. For example 50 gives /ca 0.5, -51 gives /CA 0.5, and -1 gives
        // /CA 0.
        for (const auto& [name, percent] : content.opacities()) {
            resources.states += "/" + name + (percent < 0 ? " << /CA " : " << /ca ") +
                                pdfNumber((percent < 0 ? -percent - 1 : percent) / 100.0, 2) + " >> ";
        }
        // The Unicode font is an object shared by all pages, while a standard font is written into
        // the resources of each page by its base name.
        for (const auto& [name, base] : content.fonts()) {
            resources.fonts += "/" + name + " " +
                               (base == kPdfUnicodeFont ? pdfReference(unicodeFontObject()) : standardFont(base)) + " ";
        }
        for (const auto& [name, font] : content.embeddedFonts())
            resources.fonts += "/" + name + " " + pdfReference(embeddedFontObject(font)) + " ";
        for (const auto& [name, layerId] : content.layers())
            resources.properties += "/" + name + " " + pdfReference(layerGroup(layerId)) + " ";
        // Taken before the page is added to m_pages, so it is the index from 0 that a watermark's
        // `page` refers to.
        const int pageIndex = int(m_pages.size());
        content.append(
            stampWatermarks(m_pdf, m_params.watermarks, pageIndex, placement.page, resources,
                            [this](const PdfEmbeddedFont& font) { return pdfReference(embeddedFontObject(font)); }));

        // The forms draw with the resources of their page.
        const int resourcesObject = m_pdf.reserve();
        // A form is clipped to its /BBox. Its contents are in dots, as the page's are, so the box
        // reaches two page sizes to either side of the origin: 9922 dots each way for a page 4961
        // dots wide.
        const QByteArray box = "[" + pdfNumber(-2 * dots.width()) + " " + pdfNumber(-2 * dots.height()) + " " +
                               pdfNumber(2 * dots.width()) + " " + pdfNumber(2 * dots.height()) + "]";
        // Forms are drawn by name like images, so they join the images under /XObject. They point
        // to the resources object by its reserved number, as its dictionary cannot be complete
        // until the forms themselves are listed in it.
        for (const auto& [name, form] : content.forms()) {
            resources.images += "/" + name + " " +
                                pdfReference(m_pdf.addStream("/Type /XObject /Subtype /Form /BBox " + box +
                                                                 " /Resources " + pdfReference(resourcesObject),
                                                             form)) +
                                " ";
        }
        QByteArray dictionary;
        for (const auto& [key, entries] :
             {std::pair{"/XObject", resources.images}, std::pair{"/ExtGState", resources.states},
              std::pair{"/Font", resources.fonts}, std::pair{"/Properties", resources.properties}}) {
            if (!entries.isEmpty())
                dictionary += QByteArray(key) + " << " + entries + ">> ";
        }
        // With deflation on, the content arrives compressed already, so the filter is named here
        // for the stream to be stored with.
        const int contents = options.deflates ? m_pdf.addStream({}, content.finish(), "/FlateDecode")
                                              : m_pdf.addStream({}, content.finish());
        m_pdf.put(resourcesObject, "<< " + dictionary + ">>");
        QByteArray page = "<< /Type /Page /Parent " + pdfReference(m_pagesObject) + " /MediaBox [0 0 " +
                          pdfNumber(width) + " " + pdfNumber(height) + "] /Resources " + pdfReference(resourcesObject) +
                          " /Contents " + pdfReference(contents);
        if (m_params.flags & PdfExportParams::kMeasuring)
            page += " /VP " + viewports(plot, database, title, k, height);
        // Link rectangles are not subject to the matrix of the content stream, so they are
        // converted by hand. With k = 0.12 and a page 841.89 points high, a link from dot row 100
        // to 200 spans 829.89 down to 817.89; the bottom comes first because PDF wants the lower
        // left corner.
        if (!content.links().empty()) {
            QByteArray links;
            for (const PdfLink& link : content.links()) {
                const QRectF& r = link.dots;
                links += "<< /Type /Annot /Subtype /Link /Border [0 0 0] /Rect [" + pdfNumber(r.left() * k) + " " +
                         pdfNumber(height - r.bottom() * k) + " " + pdfNumber(r.right() * k) + " " +
                         pdfNumber(height - r.top() * k) + "] /A << /S /URI /URI " + pdfText(link.address) + " >> >> ";
            }
            page += " /Annots [" + links + "]";
        }
        // m_pages and m_pageTitles grow together; bookmarks reads both with one index.
        m_pages.push_back(m_pdf.add(page + " >>"));
        m_pageTitles.push_back(title);
    }

    /// Throws when the device fails, or memory is short.
    void write(QIODevice& out)
    {
        QByteArray kids;
        for (const int page : m_pages)
            kids += pdfReference(page) + " ";
        m_pdf.put(m_pagesObject, "<< /Type /Pages /Kids [" + kids + "] /Count " +
                                     QByteArray::number(qsizetype(m_pages.size())) + " >>");
        QByteArray catalogue = "<< /Type /Catalog /Pages " + pdfReference(m_pagesObject);
        if (m_params.bookmarks)
            catalogue += bookmarks();
        // Needs every page to have been added, since the layer groups are made as the pages meet
        // them.
        catalogue += optionalContent();
        // One time serves both the PDF/A metadata and the information dictionary, so the two
        // cannot disagree on when the file was made.
        const QString now = QDateTime::currentDateTimeUtc().toString(QStringLiteral("'D:'yyyyMMddHHmmss'Z'"));
        if (m_params.pdfA)
            catalogue += addPdfAMetadata(m_pdf, m_params, now);
        const int root = m_pdf.add(catalogue + " >>");
        const int info = m_pdf.add(infoOf(now));
        // PDF/A-1 is founded on PDF 1.4 and PDF/A-2 on 1.7. Other files say 1.5, the version that
        // brought in optional content, which the layers use.
        const QByteArray version = m_params.pdfA == 1 ? "1.4" : m_params.pdfA == 2 ? "1.7" : "1.5";

        PdfRewriteOptions rewrite;
        rewrite.userPassword = m_params.userPassword.toStdString();
        rewrite.ownerPassword = m_params.ownerPassword.toStdString();
        rewrite.permissions = m_params.permissions;
        // One password is enough to encrypt. Permissions alone do not turn encryption on.
        rewrite.encrypts = !m_params.userPassword.isEmpty() || !m_params.ownerPassword.isEmpty();
        rewrite.linearises = m_params.flags & PdfExportParams::kLinearised;
        rewrite.minimumVersion = version.toStdString();
        // Our file stands as it is unless it is to be encrypted or linearised, which needs it whole.
        if (!rewrite.encrypts && !rewrite.linearises)
            return m_pdf.finish(out, root, info, version);
        // On this path the plain file is held in memory as a whole and the rewritten one is passed
        // on to the device piece by piece.
        QByteArray plain;
        QBuffer buffer(&plain);
        buffer.open(QIODevice::WriteOnly);
        m_pdf.finish(buffer, root, info, version);
        rewritePdf(plain.constData(), size_t(plain.size()), rewrite, [&](const unsigned char* data, size_t length) {
            out.write(reinterpret_cast<const char*>(data), qint64(length));
        });
    }

    int pageCount() const { return int(m_pages.size()); }

private:
    // Returns a reference to the picture as an image object. A JPEG goes in with its bytes as they
    // are; other pictures are split into an RGB stream and, if they have an alpha channel, a grey
    // stream of the same size that serves as soft mask.
    QByteArray imageObject(const PdfImage& image)
    {
        const QImage& picture = image.picture;
        const QByteArray size = "/Type /XObject /Subtype /Image /Width " + QByteArray::number(picture.width()) +
                                " /Height " + QByteArray::number(picture.height()) + " /BitsPerComponent 8";
        if (image.isJpeg)
            return pdfReference(m_pdf.addStream(size + " /ColorSpace /DeviceRGB", image.jpeg, "/DCTDecode"));
        QByteArray rgb;
        QByteArray alpha;
        rgb.reserve(qsizetype(picture.width()) * picture.height() * 3);
        for (int y = 0; y < picture.height(); ++y) {
            // Reads each pixel as a QRgb, so the picture must be in a format of 32 bits to a
            // pixel. Going line by line also steps over any padding between the lines.
            const auto* line = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
            for (int x = 0; x < picture.width(); ++x) {
                rgb += char(qRed(line[x]));
                rgb += char(qGreen(line[x]));
                rgb += char(qBlue(line[x]));
                alpha += char(qAlpha(line[x]));
            }
        }
        QByteArray mask;
        // The mask is added first because the image's dictionary has to refer to it.
        if (picture.hasAlphaChannel())
            mask = " /SMask " + pdfReference(m_pdf.addStream(size + " /ColorSpace /DeviceGray", alpha));
        return pdfReference(m_pdf.addStream(size + " /ColorSpace /DeviceRGB" + mask, rgb));
    }

    /// The font program goes in once for the whole file; each page gets the widths of what it uses.
    int embeddedFontObject(const PdfEmbeddedFont& font)
    {
        // At a size of 1000 pixels the advances and heights come out in thousandths of the em, the
        // unit of /Widths and of the descriptor, so no scaling is needed below.
        const QRawFont raw(font.path, 1000);
        // Keyed by path, so pages that use the same face share one stream. An unreadable face is
        // remembered as well, and is not read again for the next page.
        auto program = m_fontPrograms.find(font.path);
        if (program == m_fontPrograms.end()) {
            QByteArray data;
            try {
                data = readWholeFile(font.path);
            } catch (const OdError&) {
                // A face that cannot be read goes in empty.
            }
            const int stream = m_pdf.addStream("/Length1 " + QByteArray::number(data.size()), data);
            program = m_fontPrograms.emplace(font.path, stream).first;
        }
        QByteArray name = raw.familyName().toLatin1();
        name.replace(' ', "");
        if (name.isEmpty())
            name = "Embedded";
        // Optimised, a page lists only the widths of the characters that it uses.
        const bool isOptimised = m_params.flags & PdfExportParams::kOptimisedFonts;
        // The widths must run without gaps from /FirstChar to /LastChar, so the optimised range
        // spans the lowest to the highest character used: a page with only A (65) and z (122)
        // lists 58 widths. This needs `characters` to be in ascending order. Otherwise the range
        // is 32 to 255, which makes 224 widths.
        const int first = isOptimised && !font.characters.empty() ? *font.characters.begin() : 32;
        const int last = isOptimised && !font.characters.empty() ? *font.characters.rbegin() : 255;
        QByteArray widths;
        for (int code = first; code <= last; ++code) {
            const QList<quint32> glyphs = raw.glyphIndexesForString(QString(QChar(code)));
            const double advance = glyphs.isEmpty() ? 0 : raw.advancesForGlyphIndexes(glyphs).value(0).x();
            widths += QByteArray::number(qRound(advance)) + " ";
        }
        const QRectF box = raw.boundingRect(raw.glyphIndexesForString("W").value(0));
        // Qt gives the descent as a positive distance, whereas PDF wants it below the baseline,
        // hence the minus signs. A font that reports no cap height takes that of its W.
        const QByteArray descriptor = "<< /Type /FontDescriptor /FontName " + pdfName(name) +
                                      " /Flags 32 /FontBBox [-200 " + pdfNumber(-raw.descent()) + " 1200 " +
                                      pdfNumber(raw.ascent()) + "] /ItalicAngle 0 /Ascent " + pdfNumber(raw.ascent()) +
                                      " /Descent " + pdfNumber(-raw.descent()) + " /CapHeight " +
                                      pdfNumber(raw.capHeight() > 0 ? raw.capHeight() : box.height()) +
                                      " /StemV 80 /FontFile2 " + pdfReference(program->second) + " >>";
        return m_pdf.add("<< /Type /Font /Subtype /TrueType /BaseFont " + pdfName(name) + " /FirstChar " +
                         QByteArray::number(first) + " /LastChar " + QByteArray::number(last) + " /Widths [" + widths +
                         "] /Encoding /WinAnsiEncoding /FontDescriptor " + m_pdf.addAndRefer(descriptor) + " >>");
    }

    /// The font of searchable texts in any character, once for the file. Nothing is drawn in it: its codes are the
    /// characters', which its map gives to readers, and every character has the mean width of Helvetica's.
    int unicodeFontObject()
    {
        // 0 means not made yet, which works because object 0 of a PDF is reserved and cannot be a
        // font.
        if (m_unicodeFont)
            return m_unicodeFont;
        QByteArray map = "/CIDInit /ProcSet findresource begin 12 dict begin begincmap /CIDSystemInfo << /Registry "
                         "(Adobe) /Ordering (UCS) /Supplement 0 >> def /CMapName /Adobe-Identity-UCS def /CMapType 2 "
                         "def\n1 begincodespacerange <0000> <FFFF> endcodespacerange\n";
        // One range for each high byte but those of the surrogates, at most a hundred to a block.
        std::vector<int> highs;
        // Leaves out D8 to DF, as a surrogate is no character by itself. The 248 high bytes that
        // remain fill three blocks of 100, 100 and 48 ranges.
        for (int high = 0; high < 256; ++high) {
            if (high < 0xD8 || high > 0xDF)
                highs.push_back(high);
        }
        for (size_t first = 0; first < highs.size(); first += 100) {
            const size_t count = std::min<size_t>(100, highs.size() - first);
            map += QByteArray::number(qsizetype(count)) + " beginbfrange\n";
            for (size_t i = first; i < first + count; ++i) {
                // Each range maps codes to themselves: the high byte 4 becomes "04" and gives
                // <0400> <04FF> <0400>. Two digits are needed for the codes to be two bytes long.
                const QByteArray high = QByteArray::number(highs[i], 16).rightJustified(2, '0').toUpper();
                map += "<" + high + "00> <" + high + "FF> <" + high + "00>\n";
            }
            map += "endbfrange\n";
        }
        map += "endcmap CMapName currentdict /CMap defineresource pop end end\n";
        const QByteArray descriptor =
            "<< /Type /FontDescriptor /FontName /Helvetica /Flags 32 /FontBBox [-166 -225 1000 "
            "931] /ItalicAngle 0 /Ascent 718 /Descent -207 /CapHeight 718 /StemV 88 >>";
        const QByteArray descendant =
            "<< /Type /Font /Subtype /CIDFontType2 /BaseFont /Helvetica /CIDSystemInfo << /Registry (Adobe) /Ordering "
            "(Identity) /Supplement 0 >> /FontDescriptor " +
            m_pdf.addAndRefer(descriptor) + " /DW 520 /CIDToGIDMap /Identity >>";
        m_unicodeFont =
            m_pdf.add("<< /Type /Font /Subtype /Type0 /BaseFont /Helvetica /Encoding /Identity-H "
                      "/DescendantFonts [" +
                      m_pdf.addAndRefer(descendant) + "] /ToUnicode " + pdfReference(m_pdf.addStream({}, map)) + " >>");
        return m_unicodeFont;
    }

    // Gives the optional content group of a layer, made when a page first uses it and shared by
    // later pages. A layer that cannot be opened is named "0" and counts as on.
    int layerGroup(OdDbObjectId layerId)
    {
        if (const auto found = m_layerGroups.find(layerId); found != m_layerGroups.end())
            return found->second.first;
        const auto layer = layerId.open<OdDbLayerTableRecord>();
        const int group =
            m_pdf.add("<< /Type /OCG /Name " + pdfText(layer ? layer->getName() : QStringLiteral("0")) + " >>");
        m_layerGroups.emplace(layerId, std::pair{group, layer && layer->isOff()});
        m_layerOrder.push_back(group);
        return group;
    }

    // The catalogue's entry for the layers, or nothing when no page used one. /OCGs and /Order
    // follow the order of first use, kept in m_layerOrder, because the map is sorted by id; the
    // order of /OFF does not matter.
    QByteArray optionalContent() const
    {
        if (m_layerOrder.empty())
            return {};
        QByteArray groups;
        QByteArray off;
        for (const int group : m_layerOrder)
            groups += pdfReference(group) + " ";
        for (const auto& [id, entry] : m_layerGroups) {
            if (entry.second)
                off += pdfReference(entry.first) + " ";
        }
        return " /OCProperties << /OCGs [" + groups + "] /D << /Order [" + groups + "] /OFF [" + off + "] >> >>";
    }

    // Makes one bookmark for each page, in page order, and returns the catalogue's entries for
    // them. Entries name their neighbours on both sides, so all numbers are reserved before the
    // first is put in: of three items, the first has only /Next, the second both links and the
    // last only /Prev.
    QByteArray bookmarks()
    {
        if (m_pages.empty())
            return {};
        const int outlines = m_pdf.reserve();
        std::vector<int> items;
        for (size_t i = 0; i < m_pages.size(); ++i)
            items.push_back(m_pdf.reserve());
        for (size_t i = 0; i < items.size(); ++i) {
            QByteArray item = "<< /Title " + pdfText(m_pageTitles[i]) + " /Parent " + pdfReference(outlines) +
                              " /Dest [" + pdfReference(m_pages[i]) + " /Fit]";
            if (i > 0)
                item += " /Prev " + pdfReference(items[i - 1]);
            if (i + 1 < items.size())
                item += " /Next " + pdfReference(items[i + 1]);
            m_pdf.put(items[i], item + " >>");
        }
        m_pdf.put(outlines, "<< /Type /Outlines /First " + pdfReference(items.front()) + " /Last " +
                                pdfReference(items.back()) + " /Count " + QByteArray::number(qsizetype(items.size())) +
                                " >>");
        return " /Outlines " + pdfReference(outlines) + " /PageMode /UseOutlines";
    }

    QByteArray infoOf(const QString& date) const
    {
        QByteArray info = "<<";
        // Empty values leave their key out. The creator and the producer have a default, so these
        // two are present in every file.
        const auto put = [&](const char* key, const QString& value) {
            if (!value.isEmpty())
                info += " " + QByteArray(key) + " " + pdfText(value);
        };
        put("/Title", m_params.title);
        put("/Author", m_params.author);
        put("/Subject", m_params.subject);
        put("/Keywords", m_params.keywords);
        put("/Creator", m_params.creator.isEmpty() ? QStringLiteral("TessarIV") : m_params.creator);
        put("/Producer", m_params.producer.isEmpty() ? QStringLiteral("TessarIV") : m_params.producer);
        put("/CreationDate", date);
        return info + " >>";
    }

    /// The page's scale, for the measuring tools of viewers: one viewport over what was plotted and, with the
    /// geometric measures, one over each viewport of the sheet at its own scale, which viewers prefer where it lies.
    /// `k` is points to a dot, and `height` that of the page in points.
    QByteArray viewports(const LayoutPlot& plot, const OdDbDatabase& database, const QString& title, double k,
                         double height) const
    {
        const PagePlacement& placement = plot.placement();
        // The part of the plot outside the printable area is cut off, so it gets no scale either.
        const QRectF plotted = placement.plotted & placement.printable;
        const int insunits = database.header().insunits;
        // Drawings without units are taken to be in millimetres.
        const double modelMillimetres = insunits ? millimetresPerDrawingUnit(insunits) : 1;
        // A sheet is measured in paper millimetres, a model in its own units. A model in metres
        // plotted at 10 mm to the unit gives 1000 / 10 = 100, so that 1 mm on paper measures 100
        // mm.
        const double pageMillimetres = plot.isPaperLayout() ? 1 : modelMillimetres;
        QByteArray all = "[" + measuredViewport(title, points(plotted.left()), height - points(plotted.bottom()),
                                                points(plotted.right()), height - points(plotted.top()),
                                                pageMillimetres / placement.millimetresPerUnit);
        if (m_params.addsGeometricMeasures && plot.isPaperLayout()) {
            const OdGsLayoutHelper& device = plot.device();
            for (int index = 0; index < device.numViews(); ++index) {
                const OdGsView& view = device.viewAt(index);
                const auto viewport = view.viewportObjectId().open<OdDbViewport>();
                // Passes over views that have no single scale to give: the sheet itself,
                // perspectives, and viewports that are off. The test on the custom scale is
                // written as a negation so that it also stops a NaN, and it keeps zero out of the
                // division below.
                if (!view.isFloating() || view.isPerspective() || !viewport || !viewport->data().isOn ||
                    !(viewport->customScale() > 0))
                    continue;
                // The outline is in dots and may reach beyond the sheet, so only the part on the
                // device is kept.
                const QRectF shown = view.outline().boundingRect() & QRectF(QPointF(), QSizeF(device.size()));
                if (shown.isEmpty())
                    continue;
                // Millimetres of model per unit, over millimetres of paper per unit of model. In
                // millimetres, with a sheet plotted at 1 and a viewport scale of 0.01, this gives
                // 1 / (1 * 0.01) = 100.
                const double ratio = modelMillimetres / (placement.millimetresPerUnit * viewport->customScale());
                all += " " + measuredViewport(QStringLiteral("%1 %2").arg(title).arg(viewport->number()),
                                              shown.left() * k, height - shown.bottom() * k, shown.right() * k,
                                              height - shown.top() * k, ratio);
            }
        }
        return all + "]";
    }

    /// A viewport of the page in points, where one millimetre of paper measures `ratio` millimetres.
    static QByteArray measuredViewport(const QString& name, double left, double bottom, double right, double top,
                                       double ratio)
    {
        const auto format = [&](const QString& unit, double factor) {
            return "[<< /Type /NumberFormat /U " + pdfText(unit) + " /C " + pdfNumber(factor, 8) + " /D 100 >>]";
        };
        // Millimetres of the drawing in one point of paper.
        const double perPoint = kMillimetresPerInch / kPointsPerInch * ratio;
        const QByteArray measure = "<< /Type /Measure /Subtype /RL /R " +
                                   pdfText(QStringLiteral("1 mm = %1 mm").arg(ratio, 0, 'g', 6)) + " /X " +
                                   format("mm", perPoint) + " /D " + format("mm", 1) + " /A " +
                                   format(QStringLiteral("mm\u00b2"), perPoint) + " >>";
        return "<< /Type /Viewport /Name " + pdfText(name) + " /BBox [" + pdfNumber(left) + " " + pdfNumber(bottom) +
               " " + pdfNumber(right) + " " + pdfNumber(top) + "] /Measure " + measure + " >>";
    }

    // A reference and not a copy: the parameters must outlive the Assembly.
    const PdfExportParams& m_params;
    PdfFile m_pdf;
    int m_pagesObject = 0;
    std::vector<int> m_pages;
    std::vector<QString> m_pageTitles;
    // The number of each layer's group, and whether the layer is off.
    std::map<OdDbObjectId, std::pair<int, bool>> m_layerGroups;
    std::vector<int> m_layerOrder;
    std::map<QString, int> m_fontPrograms;
    int m_unicodeFont = 0;
};

/// Plots the pages, then hands the file to `write`.
int exported(const OdDbDatabase& database, const PdfExportParams& params,
             const std::function<void(Assembly& assembly)>& write, QString* failure = nullptr)
{
    // Refused before anything is plotted or opened, so a file that already lies at the path is
    // left alone.
    if (const int refused = refusedPdfSecurity(params))
        return refused;
    try {
        Assembly assembly(params);
        std::vector<PdfExportParams::Page> pages = params.pages;
        // With no pages named, the current layout of the given drawing is exported.
        if (pages.empty()) {
            const auto layout = currentLayoutId(database).safeOpen<OdDbLayout>();
            pages.push_back({&database, layout->getLayoutName()});
        }
        // Titles carry the file name only when the pages come from more than one drawing, where
        // two layouts of the same name could not be told apart otherwise.
        const bool namesDrawings = std::ranges::any_of(
            pages, [&](const auto& page) { return page.database && page.database != pages.front().database; });
        for (const PdfExportParams::Page& page : pages) {
            const OdDbDatabase& drawing = page.database ? *page.database : database;
            // Searched in the page's own drawing. One missing layout ends the whole export, and as
            // `write` runs only after this loop, no shortened file is left behind.
            const OdDbObjectId layoutId = findLayoutNamed(drawing, page.layout);
            if (!layoutId)
                return kPdfLayoutNotFound;
            const QString title =
                namesDrawings ? page.layout + " - " + QFileInfo(drawing.filename()).fileName() : page.layout;
            assembly.addPage(drawing, layoutId, title);
        }
        if (!assembly.pageCount())
            return kPdfNoPages;
        write(assembly);
        return kPdfOk;
    } catch (const OdError& error) {
        // Errors with a result code of their own return it without filling `failure`; other errors
        // give kPdfCannotWrite and put their description there.
        if (error.code() == eNotApplicable)
            return kPdfNoPaper;
        if (error.code() == eCantOpenFile)
            return kPdfBadWatermark;
        if (failure)
            *failure = error.description();
        return kPdfCannotWrite;
    } catch (const std::bad_alloc&) {
        // std::bad_alloc derives from std::exception, so this handler has to stay ahead of the
        // general one.
        return kPdfOutOfMemory;
    } catch (const std::exception& error) {
        if (failure)
            *failure = failureText(error);
        return kPdfCannotWrite;
    }
}

} // namespace

bool plotsExtentsOnPaper(const OdDbLayout& layout, const PdfExportParams& params)
{
    // `fitsPagesWithoutPaper` matters only for a layout without plotted settings; one that has
    // them keeps its own set-up unless kZoomToExtents is given.
    return (params.flags & PdfExportParams::kZoomToExtents) ||
           (params.fitsPagesWithoutPaper && !layout.plottedSettings());
}

int exportPdf(const OdDbDatabase& database, const PdfExportParams& params, QByteArray& out)
{
    out.clear();
    const int result = exported(database, params, [&](Assembly& assembly) {
        QBuffer buffer(&out);
        buffer.open(QIODevice::WriteOnly);
        assembly.write(buffer);
    });
    // A failure halfway may leave the beginning of a file in the buffer. Clearing it means that
    // the caller gets a finished PDF or nothing.
    if (result != kPdfOk)
        out.clear();
    return result;
}

// The file goes to the disk as it is written, and never lies whole in memory beside the pages.
int exportPdf(const OdDbDatabase& database, const PdfExportParams& params, const QString& path, QString* failure)
{
    // The file is opened inside the callback, after all pages are plotted, and within the reach of
    // the handlers in `exported`, so what writeWholeFile throws also comes back as a result code.
    return exported(
        database, params,
        [&](Assembly& assembly) { writeWholeFile(path, [&](QIODevice& file) { assembly.write(file); }); }, failure);
}
