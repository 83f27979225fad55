/*
 * Runs a PDF page through Poppler's interpreter and records what it paints as plain data in page
 * points. readPdfPage() opens the document, and interpret() has Poppler call an ItemRecorder,
 * which keeps a stack of clips in step with the graphics state and appends what is painted to a
 * PdfPageItems. When layers are wanted, findLayers() repeats that run with one optional-content
 * group shown at a time and compares signatures to find each item's group. Links and the page's
 * scale do not come from painting and are read from the page's own objects afterwards.
 */
#include "io/pdfimport/PdfPageReader.h"

#include "drawing/database/runtime/OdError.h"
#include "io/pdfimport/PdfGeometry.h"

#include <poppler/Annot.h>
#include <poppler/GfxFont.h>
#include <poppler/GfxState.h>
#include <poppler/GlobalParams.h>
#include <poppler/Link.h>
#include <poppler/OptionalContent.h>
#include <poppler/OutputDev.h>
#include <poppler/PDFDoc.h>
#include <poppler/Page.h>
#include <poppler/Stream.h>

#include <cmath>

namespace {

/// Poppler's settings live as long as the program; its complaints about damaged files are not the user's business.
void initPoppler()
{
    // The static is built once, at the first call. openDocument() makes that call before it
    // constructs a PDFDoc, because Poppler needs its global settings while it parses.
    static const GlobalParamsIniter initer([](ErrorCategory, Goffset, const char*) {});
}

/// A PDF text string: UTF-16 after its byte-order mark, else one byte a character.
QString textOf(const GooString* text)
{
    if (!text)
        return {};
    const std::string& bytes = text->toStr();
    if (bytes.size() >= 2 && uchar(bytes[0]) == 0xFE && uchar(bytes[1]) == 0xFF) {
        QString decoded;
        // Code units are appended one by one, so a surrogate pair comes through as its two halves
        // in order. An odd last byte is dropped. The bytes FE FF 00 41 give "A".
        for (std::size_t index = 2; index + 1 < bytes.size(); index += 2)
            decoded += QChar(char16_t(uchar(bytes[index]) << 8 | uchar(bytes[index + 1])));
        return decoded;
    }
    return QString::fromLatin1(bytes.data(), qsizetype(bytes.size()));
}

QRgb rgbOf(const GfxRGB& rgb)
{
    return qRgb(colToByte(rgb.r), colToByte(rgb.g), colToByte(rgb.b));
}

std::unique_ptr<PDFDoc> openDocument(const QString& path, const QString& password)
{
    initPoppler();
    std::optional<GooString> secret;
    if (!password.isEmpty())
        secret.emplace(password.toStdString());
    // The password is offered as the owner's and as the user's, whichever it is. The pointer is
    // never null, even for a file that is missing, so callers must ask isOk() before they use the
    // document.
    return std::make_unique<PDFDoc>(std::make_unique<GooString>(QFile::encodeName(path).toStdString()), secret, secret);
}

/// Records what the interpreter paints, in the points of the page.
class ItemRecorder : public OutputDev {
public:
    ItemRecorder(PdfPageItems& items, const PdfReadChoices& choices) : m_items(items), m_choices(choices) {}

    // With false, Poppler sets up its matrix with Y pointing up, so transformed points need no
    // flip.
    bool upsideDown() override { return false; }
    bool useDrawChar() override { return true; }
    // When this is true, Poppler runs the glyph procedures of Type 3 fonts, and what they paint
    // arrives between beginType3Char() and endType3Char(). Otherwise their characters come through
    // drawChar() like those of other fonts.
    bool interpretType3Chars() override { return !m_choices.type3AsText; }
    bool useShadedFills(int) override { return true; }
    bool needCharCount() override { return false; }

    void startPage(int, GfxState* state, XRef*) override
    {
        // Null stands for no clip. The bottom entry belongs to the page itself: with both choices
        // on it is the page's rectangle, and addClip() intersects later clips with it.
        m_clips = {nullptr};
        if (m_choices.clipping && m_choices.pageBorderClipping) {
            const OdGePoint2d corner{state->getPageWidth(), state->getPageHeight()};
            m_clips.back() = std::make_shared<std::vector<OdGePoint2dArray>>(
                std::vector<OdGePoint2dArray>{{{0, 0}, {corner.x, 0}, corner, {0, corner.y}}});
        }
    }

    // There is one entry for each level of saved graphics state. Only the pointer is copied, and
    // addClip() replaces the top entry instead of editing its polygons, so outer levels and items
    // already recorded keep the clip they had.
    void saveState(GfxState*) override { m_clips.push_back(m_clips.back()); }
    void restoreState(GfxState*) override
    {
        // The bottom entry stays even if a page restores more often than it saves, as styleOf()
        // and addClip() read back() without a check.
        if (m_clips.size() > 1)
            m_clips.pop_back();
    }

    void clip(GfxState* state) override { addClip(state); }
    void eoClip(GfxState* state) override { addClip(state); }

    void stroke(GfxState* state) override
    {
        GfxRGB rgb;
        state->getStrokeRGB(&rgb);
        PdfPath path{pathOf(state), styleOf(rgbOf(rgb), state->getStrokeOpacity())};
        path.lineWidth = state->getTransformedLineWidth();
        path.isGlyph = m_inType3Glyph;
        m_items.paths.push_back(std::move(path));
    }
    void fill(GfxState* state) override { addFill(state, false); }
    void eoFill(GfxState* state) override { addFill(state, true); }

    bool axialShadedFill(GfxState* state, GfxAxialShading* shading, double, double) override
    {
        double x0, y0, x1, y1;
        shading->getCoords(&x0, &y0, &x1, &y1);
        // The coordinates are still in user space; addShadingArea() transforms them. Returning
        // true tells Poppler that the shading is dealt with, even when the choices leave shadings
        // out. On false it would paint the shading itself by many small fills, and these would be
        // recorded as paths.
        addShading(state, shading, PdfShading::kAxial, {x0, y0}, {x1, y1});
        return true;
    }
    bool radialShadedFill(GfxState* state, GfxRadialShading* shading, double, double) override
    {
        double x0, y0, r0, x1, y1, r1;
        shading->getCoords(&x0, &y0, &r0, &x1, &y1, &r1);
        // The end lies r1 to the right of the second circle's centre. With both centres at (50,
        // 40) and r1 of 20, the start is (50, 40) and the end (70, 40), so their distance is the
        // outer radius.
        addShading(state, shading, PdfShading::kRadial, {x0, y0}, {x1 + r1, y1});
        return true;
    }
    bool functionShadedFill(GfxState* state, GfxFunctionShading* shading) override
    {
        addShading(state, shading, PdfShading::kOther, {}, {});
        return true;
    }
    bool gouraudTriangleShadedFill(GfxState* state, GfxGouraudTriangleShading* shading) override
    {
        addShading(state, shading, PdfShading::kOther, {}, {});
        return true;
    }
    bool patchMeshShadedFill(GfxState* state, GfxPatchMeshShading* shading) override
    {
        addShading(state, shading, PdfShading::kOther, {}, {});
        return true;
    }

    void beginString(GfxState* state, const GooString*) override
    {
        m_text.reset();
        // Modes 3 and 7 both leave 3 here: the first neither fills nor strokes, the second only
        // adds to the clip. m_text then stays empty, which makes drawChar() and endString() pass
        // over the string.
        if (state->getRender() % 4 == 3 || !state->getFont())
            return; // invisible, as the words of a scan often are
        const GfxFont& font = *state->getFont();
        GfxRGB rgb;
        state->getFillRGB(&rgb);
        double m11, m12, m21, m22;
        state->getFontTransMat(&m11, &m12, &m21, &m22);
        PdfText& text = m_text.emplace();
        text.height = state->getTransformedFontSize();
        // This is the direction of the font's X axis after the text and page transforms. With m11
        // = 0 and m12 = 12, atan2(12, 0) gives a quarter turn counter-clockwise; the size cancels
        // out.
        text.rotation = std::atan2(m12, m11);
        text.fontName = QString::fromStdString(font.getName().value_or(std::string()));
        // A font's flags may not tell its weight, so the name is asked too: "Arial-BoldMT" counts
        // as bold either way.
        text.isBold = font.isBold() || text.fontName.contains("Bold", Qt::CaseInsensitive);
        text.isItalic = font.isItalic() || text.fontName.contains("Italic", Qt::CaseInsensitive);
        text.isType3 = font.getType() == fontType3;
        text.style = styleOf(rgbOf(rgb), state->getFillOpacity());
    }

    /// The position and the advance are in user space, before the transform of the page.
    void drawChar(GfxState* state, double x, double y, double dx, double dy, double, double, CharCode code, int,
                  const Unicode* unicode, int length) override
    {
        if (!m_text)
            return;
        double pageX, pageY, pageDx, pageDy;
        state->transform(x, y, &pageX, &pageY);
        state->transformDelta(dx, dy, &pageDx, &pageDy);
        // The first character sets the start and each one moves the end, so the two span the whole
        // baseline. The test works because both branches below append something, whether the
        // character has a Unicode value or not.
        if (m_text->text.isEmpty())
            m_text->start = {pageX, pageY};
        m_text->end = {pageX + pageDx, pageY + pageDy};
        if (length == 0 || !unicode || unicode[0] == 0) {
            // One such character marks the whole string, and nothing sets the flag back. The raw
            // code is appended to hold the character's place.
            m_text->isValid = false;
            m_text->text += QChar(char16_t(code));
            return;
        }
        // One code may stand for several characters, as a ligature does for "fi". fromUcs4() makes
        // a surrogate pair of a value beyond U+FFFF.
        for (int i = 0; i < length; ++i)
            m_text->text += QString::fromUcs4(reinterpret_cast<const char32_t*>(unicode + i), 1);
    }

    void endString(GfxState*) override
    {
        // Strings of blanks alone are dropped. So are Type 3 strings whose glyphs were
        // interpreted, since drawChar() added nothing to them.
        if (m_text && !m_text->text.trimmed().isEmpty())
            m_items.texts.push_back(std::move(*m_text));
        m_text.reset();
    }

    bool beginType3Char(GfxState*, double, double, double, double, CharCode, const Unicode*, int) override
    {
        // The flag marks the paths painted until endType3Char() as parts of a glyph. False asks
        // Poppler to run the glyph's procedure; true would mean that the glyph is already drawn.
        m_inType3Glyph = true;
        return false;
    }
    void endType3Char(GfxState*) override { m_inType3Glyph = false; }

    void drawImage(GfxState* state, Object*, Stream* stream, int width, int height, GfxImageColorMap* colors, bool,
                   const int*, bool) override
    {
        addImage(state, readPixels(stream, width, height, *colors));
    }

    void drawMaskedImage(GfxState* state, Object*, Stream* stream, int width, int height, GfxImageColorMap* colors,
                         bool, Stream*, int, int, bool, bool) override
    {
        addImage(state, readPixels(stream, width, height, *colors));
    }

    void drawSoftMaskedImage(GfxState* state, Object*, Stream* stream, int width, int height, GfxImageColorMap* colors,
                             bool, Stream* maskStream, int maskWidth, int maskHeight, GfxImageColorMap* maskColors,
                             bool) override
    {
        QImage pixels = readPixels(stream, width, height, *colors);
        // Colours and mask are joined pixel by pixel, which needs equal sizes. With a mask of
        // another size the picture stays opaque.
        if (maskWidth == width && maskHeight == height) {
            const QImage alpha = readPixels(maskStream, maskWidth, maskHeight, *maskColors);
            // The alpha byte of an RGB32 image is ignored, so the format must change before the
            // mask is written into it.
            pixels = pixels.convertToFormat(QImage::Format_ARGB32);
            for (int row = 0; row < height; ++row) {
                auto* line = reinterpret_cast<QRgb*>(pixels.scanLine(row));
                const auto* mask = reinterpret_cast<const QRgb*>(alpha.constScanLine(row));
                // The mask's grey replaces the alpha byte: grey 128 turns 0xFF336699 into
                // 0x80336699. A mask that breaks off comes back white from readPixels(), which
                // leaves the picture opaque.
                for (int column = 0; column < width; ++column)
                    line[column] = (line[column] & RGB_MASK) | uint(qGray(mask[column])) << 24;
            }
        }
        addImage(state, pixels);
    }

    void drawImageMask(GfxState* state, Object*, Stream* stream, int width, int height, bool invert, bool,
                       bool) override
    {
        GfxRGB rgb;
        state->getFillRGB(&rgb);
        QImage pixels(width, height, QImage::Format_ARGB32);
        pixels.fill(Qt::transparent);
        ImageStream bits(stream, width, 1, 1);
        bits.reset();
        for (int row = 0; row < height; ++row) {
            const unsigned char* line = bits.getLine();
            for (int column = 0; line && column < width; ++column) {
                // Without `invert` the zero samples take the fill colour, with it the others do.
                // The rest stays transparent, as does a row for which the stream gives no line.
                if ((line[column] != 0) == invert)
                    pixels.setPixel(column, row, rgbOf(rgb));
            }
        }
        bits.close();
        addImage(state, pixels);
    }

private:
    // The layer is left empty here; assignGroups() fills it in once the passes are compared. The
    // clip is shared by the items painted under it, not copied.
    PdfStyle styleOf(QRgb color, double opacity) const { return {color, opacity, {}, m_clips.back()}; }

    /// In the points of the page.
    static std::vector<PdfSubpath> pathOf(const GfxState* state)
    {
        std::vector<PdfSubpath> subpaths;
        const GfxPath& path = *state->getPath();
        for (int index = 0; index < path.getNumSubpaths(); ++index) {
            const GfxSubpath& from = *path.getSubpath(index);
            PdfSubpath& to = subpaths.emplace_back();
            for (int point = 0; point < from.getNumPoints(); ++point) {
                double x, y;
                // Poppler keeps the path in user space, so the current matrix must turn each point
                // into page points. getCurve() is true for the two control points of a curve and
                // false for its ends.
                state->transform(from.getX(point), from.getY(point), &x, &y);
                to.points.push_back({x, y});
                to.isControl.push_back(from.getCurve(point));
            }
            to.isClosed = from.isClosed();
        }
        return subpaths;
    }

    void addFill(GfxState* state, bool isEvenOdd)
    {
        GfxRGB rgb;
        state->getFillRGB(&rgb);
        PdfPath path{pathOf(state), styleOf(rgbOf(rgb), state->getFillOpacity())};
        path.isFill = true;
        path.isEvenOdd = isEvenOdd;
        path.isGlyph = m_inType3Glyph;
        m_items.paths.push_back(std::move(path));
    }

    void addClip(GfxState* state)
    {
        if (!m_choices.clipping)
            return;
        // Curves are flattened by their control polygons: a clip only decides what is kept.
        std::vector<OdGePoint2dArray> outlines;
        for (PdfSubpath& subpath : pathOf(state)) {
            // A point or a single line encloses no area, so such a subpath adds nothing to the
            // clip.
            if (subpath.points.size() > 2)
                outlines.push_back(std::move(subpath.points));
        }
        m_clips.back() = std::make_shared<std::vector<OdGePoint2dArray>>(
            m_clips.back() ? intersectAreas(*m_clips.back(), outlines) : std::move(outlines));
    }

    void addShading(GfxState* state, GfxUnivariateShading* shading, PdfShading::Kind kind, OdGePoint2d start,
                    OdGePoint2d end)
    {
        if (!m_choices.shadings)
            return;
        GfxColor first, last;
        // The gradient is reduced to the colours at the two ends of its domain; those between them
        // are not kept.
        shading->getColor(shading->getDomain0(), &first);
        shading->getColor(shading->getDomain1(), &last);
        addShadingArea(state, shading, kind, start, end, first, last);
    }

    void addShading(GfxState* state, GfxShading* shading, PdfShading::Kind kind, OdGePoint2d start, OdGePoint2d end)
    {
        if (!m_choices.shadings)
            return;
        // These kinds have no start and end colour, so the background serves as both. Without one,
        // all components are zero in the shading's own colour space, which is black in RGB but
        // white in CMYK.
        GfxColor color{};
        if (shading->getHasBackground())
            color = *shading->getBackground();
        addShadingArea(state, shading, kind, start, end, color, color);
    }

    void addShadingArea(GfxState* state, GfxShading* shading, PdfShading::Kind kind, OdGePoint2d start, OdGePoint2d end,
                        const GfxColor& first, const GfxColor& last)
    {
        GfxRGB rgb;
        PdfShading& painted = m_items.shadings.emplace_back();
        painted.kind = kind;
        shading->getColorSpace()->getRGB(&first, &rgb);
        painted.startColor = rgbOf(rgb);
        shading->getColorSpace()->getRGB(&last, &rgb);
        painted.endColor = rgbOf(rgb);
        double x, y;
        state->transform(start.x, start.y, &x, &y);
        painted.start = {x, y};
        state->transform(end.x, end.y, &x, &y);
        painted.end = {x, y};
        painted.style = styleOf(painted.startColor, state->getFillOpacity());
        // With the clipping choice off, neither startPage() nor addClip() stores a clip. The
        // bounding box of the clip that Poppler itself tracks then gives the shading an outline.
        if (painted.style.clip) {
            painted.area = *painted.style.clip;
        } else {
            double xMin, yMin, xMax, yMax;
            state->getClipBBox(&xMin, &yMin, &xMax, &yMax);
            painted.area = {{{xMin, yMin}, {xMax, yMin}, {xMax, yMax}, {xMin, yMax}}};
        }
    }

    static QImage readPixels(Stream* stream, int width, int height, GfxImageColorMap& colors)
    {
        QImage pixels(width, height, QImage::Format_RGB32);
        ImageStream samples(stream, width, colors.getNumPixelComps(), colors.getBits());
        samples.reset();
        for (int row = 0; row < height; ++row) {
            unsigned char* line = samples.getLine();
            // When the data ends early the whole picture turns white, rows already read included.
            if (!line) {
                pixels.fill(Qt::white);
                break;
            }
            colors.getRGBLine(line, reinterpret_cast<unsigned int*>(pixels.scanLine(row)), width);
            auto* packed = reinterpret_cast<QRgb*>(pixels.scanLine(row));
            // getRGBLine() leaves the top byte zero, while Qt expects 0xFF there in an RGB32
            // pixel.
            for (int column = 0; column < width; ++column)
                packed[column] |= 0xFF000000;
        }
        samples.close();
        return pixels;
    }

    void addImage(GfxState* state, QImage pixels)
    {
        // PDF paints an image into the unit square, so the matrix holds its place directly. With
        // 200 0 0 100 50 60 the origin is (50, 60), the bottom side (200, 0) and the left side (0,
        // 100).
        const double* ctm = state->getCTM();
        PdfImage& image = m_items.images.emplace_back();
        image.pixels = std::move(pixels);
        image.origin = {ctm[4], ctm[5]};
        image.width = {ctm[0], ctm[1]};
        image.height = {ctm[2], ctm[3]};
        image.style = styleOf(qRgb(255, 255, 255), state->getFillOpacity());
    }

    PdfPageItems& m_items;
    PdfReadChoices m_choices;
    std::vector<PdfClip> m_clips{nullptr};
    std::optional<PdfText> m_text;
    bool m_inType3Glyph = false;
};

PdfPageItems interpret(PDFDoc& document, int page, const PdfReadChoices& choices)
{
    PdfPageItems items;
    items.width = document.getPageCropWidth(page);
    items.height = document.getPageCropHeight(page);
    ItemRecorder recorder(items, choices);
    constexpr double kPointsPerInch = 72;
    // At 72 dpi one device unit is one point. The flags choose the crop box instead of the media
    // box, so the coordinates start at its corner.
    document.displayPage(&recorder, page, kPointsPerInch, kPointsPerInch, 0, false, true, false);
    return items;
}

/// What tells an item from the others drawn with it, whichever groups are shown.
QString signatureOf(const PdfPath& path)
{
    // A path without points gets the origin as its start, so that it has a signature too.
    // Coordinates are written with six significant digits, which come out the same in each pass.
    const OdGePoint2d start =
        path.subpaths.empty() || path.subpaths[0].points.empty() ? OdGePoint2d() : path.subpaths[0].points[0];
    return QString("p%1 %2 %3 %4 %5")
        .arg(path.isFill)
        .arg(start.x)
        .arg(start.y)
        .arg(path.style.color)
        .arg(path.subpaths.size());
}
QString signatureOf(const PdfText& text)
{
    return QString("t%1 %2 %3").arg(text.text).arg(text.start.x).arg(text.start.y);
}
QString signatureOf(const PdfImage& image)
{
    return QString("i%1 %2 %3").arg(image.origin.x).arg(image.origin.y).arg(image.pixels.width());
}
QString signatureOf(const PdfShading& shading)
{
    return QString("s%1 %2 %3").arg(shading.start.x).arg(shading.start.y).arg(shading.startColor);
}

/// Gives each item of `all` the group that shows it: that whose pass alone holds more of its kind than the pass
/// without any group.
template <class Item>
void assignGroups(std::vector<Item>& all, const std::vector<Item>& ungrouped,
                  const std::vector<std::pair<QString, const std::vector<Item>*>>& passes)
{
    std::map<QString, int> base;
    for (const Item& item : ungrouped)
        ++base[signatureOf(item)];
    std::vector<std::map<QString, int>> extra(passes.size());
    for (std::size_t pass = 0; pass < passes.size(); ++pass) {
        for (const Item& item : *passes[pass].second)
            ++extra[pass][signatureOf(item)];
        // What is left above zero is what the group itself adds. If a line is drawn once without
        // any group and three times in the pass of one group, two of the three belong to that
        // group.
        for (auto& [signature, count] : extra[pass])
            count -= base.contains(signature) ? base.at(signature) : 0;
    }
    for (Item& item : all) {
        const QString signature = signatureOf(item);
        for (std::size_t pass = 0; pass < passes.size(); ++pass) {
            // Each match uses up one of the group's count, so a group claims no more items than it
            // drew. Groups are tried in the order of the passes, and an item that none of them
            // claims keeps its empty layer.
            if (int& left = extra[pass][signature]; left > 0) {
                --left;
                item.style.pdfLayer = passes[pass].first;
                break;
            }
        }
    }
}

/// Poppler leaves out what lies in hidden optional-content groups, so a pass that shows one group alone tells what
/// lies in it.
void findLayers(PDFDoc& document, int page, const PdfReadChoices& choices, PdfPageItems& items)
{
    OCGs* groups = document.getOptContentConfig();
    if (!groups || !groups->hasOCGs())
        return;
    std::vector<OptionalContentGroup*> all;
    for (const auto& [ref, group] : groups->getOCGs())
        all.push_back(group.get());
    const auto showOnly = [&](const OptionalContentGroup* shown) {
        // The states are set in the document itself and not put back: after the last pass only the
        // last group is on. A null `shown` equals no group and so turns them all off.
        for (OptionalContentGroup* group : all)
            group->setState(group == shown ? OptionalContentGroup::On : OptionalContentGroup::Off);
    };
    showOnly(nullptr);
    const PdfPageItems ungrouped = interpret(document, page, choices);
    std::vector<PdfPageItems> alone;
    alone.reserve(all.size());
    for (const OptionalContentGroup* group : all) {
        showOnly(group);
        // Each group costs a full run over the page. With 12 groups the page is interpreted 14
        // times: once for the items, once without groups and once for each.
        alone.push_back(interpret(document, page, choices));
    }
    const auto passesOf = [&]<class Item>(std::vector<Item> PdfPageItems::*member) {
        std::vector<std::pair<QString, const std::vector<Item>*>> passes;
        for (std::size_t index = 0; index < all.size(); ++index) {
            // The pointers lead into `alone`, so it must be complete before they are taken and
            // must not change until assignGroups() is done.
            passes.emplace_back(textOf(all[index]->getName()), &(alone[index].*member));
        }
        return passes;
    };
    assignGroups(items.paths, ungrouped.paths, passesOf(&PdfPageItems::paths));
    assignGroups(items.texts, ungrouped.texts, passesOf(&PdfPageItems::texts));
    assignGroups(items.images, ungrouped.images, passesOf(&PdfPageItems::images));
    assignGroups(items.shadings, ungrouped.shadings, passesOf(&PdfPageItems::shadings));
}

void readLinks(PDFDoc& document, int page, PdfPageItems& items)
{
    Page* pdfPage = document.getPage(page);
    Annots* annotations = pdfPage ? pdfPage->getAnnots() : nullptr;
    if (!annotations)
        return;
    const PDFRectangle* crop = pdfPage->getCropBox();
    for (Annot* annotation : annotations->getAnnots()) {
        if (annotation->getType() != Annot::typeLink)
            continue;
        auto* link = static_cast<AnnotLink*>(annotation);
        const LinkAction* action = link->getAction();
        if (!action || action->getKind() != actionURI)
            continue;
        double x1, y1, x2, y2;
        link->getRect(&x1, &y1, &x2, &y2);
        // The two corners may come in either order, hence min and max. Annotations are placed in
        // the page's own coordinates, so the crop box's corner is taken off: with a crop box from
        // x = 20, a link from 120 to 180 lands at 100 to 160.
        items.links.push_back({{std::min(x1, x2) - crop->x1, std::min(y1, y2) - crop->y1},
                               {std::max(x1, x2) - crop->x1, std::max(y1, y2) - crop->y1},
                               QString::fromStdString(static_cast<const LinkURI*>(action)->getURI())});
    }
}

/// A page drawn to scale lists viewports whose measure turns points into lengths: the first of them that gives a
/// plain ratio stands for the page.
double measureFactorOf(PDFDoc& document, int page)
{
    constexpr double kPointsPerInch = 72;
    // Beyond this a factor is damage, not a scale.
    constexpr double kLargestUnitsPerPoint = 1e6;
    Page* pdfPage = document.getPage(page);
    if (!pdfPage || !document.getXRef())
        return 1;
    // Missing or malformed entries become null objects, which fail the type tests below, so a
    // damaged viewport is passed over and the next one tried.
    const Object pageObject = document.getXRef()->fetch(pdfPage->getRef());
    const Object viewports = pageObject.isDict() ? pageObject.dictLookup("VP") : Object();
    for (int index = 0; viewports.isArray() && index < viewports.arrayGetLength(); ++index) {
        const Object viewport = viewports.arrayGet(index);
        const Object measure = viewport.isDict() ? viewport.dictLookup("Measure") : Object();
        if (!measure.isDict() || !measure.dictLookup("Subtype").isName("RL"))
            continue;
        const Object formats = measure.dictLookup("X");
        const Object first = formats.isArray() && formats.arrayGetLength() > 0 ? formats.arrayGet(0) : Object();
        const Object factor = first.isDict() ? first.dictLookup("C") : Object();
        // The factor is in units per point. On a 1:100 plan in metres, a point is 0.0254 / 72 *
        // 100 = 0.03528 m, and times 72 that gives 2.54 m for each inch of paper. Zero and
        // negative factors are refused.
        if (factor.isNum() && factor.getNum() > 0 && factor.getNum() <= kLargestUnitsPerPoint)
            return factor.getNum() * kPointsPerInch;
    }
    return 1;
}

} // namespace

int pdfPageCount(const QString& path, const QString& password)
{
    const auto document = openDocument(path, password);
    // Zero covers a file that cannot be read as well as one whose password is missing or wrong;
    // unlike readPdfPage(), this does not throw.
    return document->isOk() ? document->getNumPages() : 0;
}

PdfPageItems readPdfPage(const QString& path, const QString& password, int page, const PdfReadChoices& choices)
{
    const auto document = openDocument(path, password);
    if (!document->isOk()) {
        throw OdError(eCantOpenFile, document->getErrorCode() == errEncrypted
                                         ? QString("Le fichier %1 est protégé par un mot de passe.").arg(path)
                                         : QString("Le fichier %1 n'est pas un PDF lisible.").arg(path));
    }
    // Pages count from 1 here, as in Poppler's core, whereas the rows of PdfPageList count from 0.
    if (page < 1 || page > document->getNumPages()) {
        throw OdError(
            eInvalidInput,
            QString("Le fichier %1 n'a pas de page %2 : il en a %3.").arg(path).arg(page).arg(document->getNumPages()));
    }
    // The items must be read before findLayers() runs, because that changes which groups are
    // shown. This first pass uses the document's own states, so what lies in a group hidden by
    // default is not among the items.
    PdfPageItems items = interpret(*document, page, choices);
    if (choices.pdfLayers)
        findLayers(*document, page, choices, items);
    readLinks(*document, page, items);
    items.measureFactor = measureFactorOf(*document, page);
    return items;
}
