/*
 * Turns drawing calls in device dots into the operators of one PDF page stream. The members
 * remember which path, layer, colour, width and opacity are in force, so that operators that
 * change nothing are left out; a Q or a change of stream makes them forget. Between entering and
 * leaving an entity, or during a shaded view, calls may instead be recorded for a picture or go to
 * a form's own stream, and the result is placed on the page afterwards. Fonts, images, forms,
 * opacities and layers are gathered by resource name along the way. Finishing closes what is still
 * open and hands over the stream.
 */
#include "drawing/plot/pdf/PdfPageContent.h"

#include "drawing/database/filing/OdResBuf.h"
#include "drawing/database/sink/OdGiPrimitives.h"
#include "drawing/database/tables/OdDbBlockTableRecord.h"
#include "drawing/database/tables/OdDbLayerTableRecord.h"
#include "drawing/database/views/OdDbViewport.h"
#include "drawing/display/camera/Projection.h"
#include "drawing/entities/blocks/OdDbBlockReference.h"
#include "drawing/entities/hatch/OdDbHatch.h"
#include "drawing/geometry/polygons/AreaFill.h"
#include "drawing/plot/pdf/PdfObjects.h"
#include "drawing/plot/pdf/PdfPictures.h"

#include "drawing/text/Font.h"
#include "drawing/text/fonts/FontFiles.h"
#include "drawing/text/fonts/InstalledFonts.h"

#include <QBuffer>
#include <QFileInfo>
#include <QRawFont>
#include <QTransform>

#include <zlib.h>

#include <cmath>

namespace {

/// Helvetica's capitals are this high for a size of 1.
constexpr double kCapHeight = 0.718;
/// Its mean advance, for stretching an invisible text over the drawn one.
constexpr double kMeanAdvance = 0.52;

/// Dots are fine enough that a tenth of one is below what any printer shows.
void number(QByteArray& out, double value, int decimals = 1)
{
    appendPdfNumber(out, value, decimals);
}

void point(QByteArray& out, const OdGePoint3d& p)
{
    number(out, p.x);
    number(out, p.y);
}

void colour(QByteArray& out, QRgb rgb)
{
    number(out, qRed(rgb) / 255.0, 3);
    number(out, qGreen(rgb) / 255.0, 3);
    number(out, qBlue(rgb) / 255.0, 3);
}

// The four factors multiply coordinates and so need more decimals than the shifts: an error of
// 0.00005 moves a point 1000 units away by 0.05.
void matrix(QByteArray& out, const QTransform& t)
{
    for (const double value : {t.m11(), t.m12(), t.m21(), t.m22()})
        number(out, value, 4);
    number(out, t.dx());
    number(out, t.dy());
}

// A name without an extension counts as SHX too: "txt" and "txt.shx" do, "arial.ttf" and an empty
// name do not.
bool isShx(const OdGiFont& font)
{
    const QString name = font.fileName.toLower();
    return name.endsWith(QLatin1String(".shx")) || (!name.isEmpty() && !name.contains(u'.'));
}

/// A string of two bytes a character. Those beyond the first plane have no single code and stand as the replacement
/// character.
QByteArray unicodeHex(const QString& text)
{
    QByteArray out = "<";
    for (const QChar c : text)
        out += QByteArray::number(c.isSurrogate() ? 0xFFFD : c.unicode(), 16).rightJustified(4, '0');
    return out + ">";
}

} // namespace

/// Deflates the stream as it grows, so that a page of millions of paths never lies whole in memory. What comes out is
/// kept in pieces of a fixed size: one block that grew with it would be copied at each step, and for a while twice.
class StreamDeflater {
public:
    StreamDeflater() { deflateInit(&m_stream, Z_BEST_SPEED); }
    ~StreamDeflater() { deflateEnd(&m_stream); }

    // Compresses all of data and empties it, so that the caller can go on filling the same buffer.
    // The call with isLast ends the compressed stream, and nothing may be taken after it.
    void take(QByteArray& data, bool isLast)
    {
        m_stream.next_in = reinterpret_cast<Bytef*>(data.data());
        m_stream.avail_in = uInt(data.size());
        int status = Z_OK;
        do {
            // A new piece is reserved at its full size, so that the resizing below does not move
            // it.
            if (m_out.isEmpty() || m_out.back().size() == kPiece) {
                m_out.append(QByteArray());
                m_out.back().reserve(kPiece);
            }
            QByteArray& piece = m_out.back();
            const qsizetype before = piece.size();
            // Opened to its full size for deflate to write into, then cut back to what was filled.
            // A piece that holds 300 bytes offers the remaining 1048276.
            piece.resize(kPiece);
            m_stream.next_out = reinterpret_cast<Bytef*>(piece.data() + before);
            m_stream.avail_out = uInt(kPiece - before);
            // A full piece may mean that more output is waiting, so the loop goes round again with
            // a new one. With Z_FINISH it runs until zlib reports the end of the stream.
            status = deflate(&m_stream, isLast ? Z_FINISH : Z_NO_FLUSH);
            piece.resize(kPiece - qsizetype(m_stream.avail_out));
        } while (m_stream.avail_out == 0 || (isLast && status != Z_STREAM_END));
        data.clear();
    }
    QByteArrayList result() { return std::move(m_out); }

private:
    static constexpr qsizetype kPiece = 1 << 20;
    // Zeroed before deflateInit reads it: null allocator fields ask for zlib's own.
    z_stream m_stream{};
    QByteArrayList m_out;
};

PdfPageContent::PdfPageContent(PdfContentOptions options, QSize dots) : m_options(std::move(options)), m_dots(dots)
{
    if (m_options.deflates)
        m_deflater = std::make_unique<StreamDeflater>();
    m_stream.reserve(kFlushSize + kFlushSize / 4);
    // Round caps and round joins for the page. The caps also make a line of no length show as a
    // dot, which polyline relies on for a single point.
    m_stream = "1 J 1 j\n";
}

PdfPageContent::~PdfPageContent() = default;

// Operators from outside must follow what was drawn before them and may not fall inside an
// unfinished path, so a waiting view is placed and the open path stroked first.
void PdfPageContent::append(const QByteArray& operators)
{
    flushView();
    endPath();
    m_stream += operators;
    flushIfLarge();
}

void PdfPageContent::flushIfLarge()
{
    // Not while a form is being recorded: m_stream then holds the form's content, which endForm
    // needs whole to compare it with earlier forms.
    if (m_deflater && !m_pageStream && m_stream.size() > kFlushSize)
        m_deflater->take(m_stream, false);
}

// Empty outside a hatch, so that a comparison with any mode is false there.
std::optional<PdfHatchMode> PdfPageContent::hatchMode() const
{
    switch (m_hatch) {
    case HatchKind::None:
        return {};
    case HatchKind::Solid:
        return m_options.solidHatches;
    case HatchKind::Gradient:
        return m_options.gradientHatches;
    case HatchKind::Pattern:
        return m_options.otherHatches;
    }
    return {};
}

void PdfPageContent::enterEntity(const OdDbObjectId& id, const OdGeMatrix3d&)
{
    // Only the outermost entity decides on skipping, form, link and hatch mode; what is nested in
    // it, as in a block, follows that choice.
    if (m_entityDepth++ > 0)
        return;
    // An empty set of entities means no restriction. The raised depth holds until the outermost
    // entity is left, which sets it back to 0.
    if ((!m_options.onlyEntities.empty() && !m_options.onlyEntities.contains(id)) || isHiddenViewportBorder(id))
        ++m_skipDepth;
    else if (const std::optional<QPointF> origin = formOrigin(id))
        beginForm(*origin);
    m_linkAddress.clear();
    m_linkBox = {};
    // The address is only noted here. cover gathers the box of what the entity draws, and
    // leaveEntity joins the two into a link.
    if (m_options.exportsHyperlinks) {
        const auto entity = id.open<OdDbEntity>();
        const OdResBufList* link = entity ? entity->xData(QStringLiteral("PE_URL")) : nullptr;
        if (link && !link->empty())
            m_linkAddress = link->front().text();
    }
    m_hatch = HatchKind::None;
    if (const auto hatch = id.open<OdDbHatch>()) {
        // The gradient is asked first, so a hatch that shows one counts as a gradient even if it
        // is a solid fill as well.
        m_hatch = hatch->gradient().isShown() ? HatchKind::Gradient
                  : hatch->isSolidFill()      ? HatchKind::Solid
                                              : HatchKind::Pattern;
        // The scale is in pixels per device dot: 300 dots per inch on a page of 23.622 dots per
        // millimetre gives 0.5. Inside a shaded view no bitmap is started, as the view records the
        // hatch itself.
        if (hatchMode() == PdfHatchMode::Bitmap && !isSkipped() && !m_view)
            m_bitmap = std::make_unique<HatchBitmap>(m_dots, m_options.hatchDotsPerInch / kMillimetresPerInch /
                                                                 m_options.dotsPerMillimetre);
    }
}

// The insertion point on the device, when the entity is a block reference that is to become a
// form; otherwise empty. Perspective is excluded because the same block then looks different from
// place to place, so one content moved about could not stand for its copies.
std::optional<QPointF> PdfPageContent::formOrigin(const OdDbObjectId& id) const
{
    if (!(m_options.blocksAsForms || m_options.xrefsAsForms) || !m_projection || m_projection->isPerspective() ||
        m_view)
        return {};
    const auto reference = id.open<OdDbBlockReference>();
    const auto block = reference ? reference->blockTableRecord().open<OdDbBlockTableRecord>() : nullptr;
    if (!block || !(block->data().isXref ? m_options.xrefsAsForms : m_options.blocksAsForms))
        return {};
    const OdGePoint3d at = (*m_projection * reference->position()).onDevice();
    return QPointF(at.x, at.y);
}

// Values that no real colour, width or opacity equals, so that the next use of each writes its
// operator again.
void PdfPageContent::forgetState()
{
    m_stroke.reset();
    m_fillColour.reset();
    m_width = -1;
    m_strokeAlpha = m_fillAlpha = -1;
}

// The layer is closed before the streams are swapped, because its end mark has to stand in the
// same stream as its beginning. The page's stream waits in m_pageStream, and coordinates are now
// taken from the origin.
void PdfPageContent::beginForm(QPointF origin)
{
    closeLayer();
    m_pageStream = std::exchange(m_stream, QByteArray());
    m_offset = origin;
    // A form sets all that it uses, whatever the page has set before it.
    forgetState();
}

void PdfPageContent::endForm()
{
    if (!m_pageStream)
        return;
    closeLayer();
    // Two swaps in one: the form's content comes out of m_stream, the page's stream goes back into
    // it, and m_pageStream is left empty, which marks that no form is open.
    QByteArray content = std::exchange(m_stream, *std::exchange(m_pageStream, std::nullopt));
    const QPointF origin = std::exchange(m_offset, QPointF());
    if (content.isEmpty())
        return;
    // Forms are shared by their bytes. Two references to a block with equal scale, rotation and
    // colours give the same text relative to their origins, and the second only places the first
    // one's form again.
    auto named = m_formNames.find(content);
    if (named == m_formNames.end()) {
        const QByteArray name = "Fm" + QByteArray::number(m_formNames.size() + 1);
        m_formContents.emplace(name, content);
        named = m_formNames.emplace(std::move(content), name).first;
    }
    // The shift puts the origin back: with an origin of (100, 50), the page point (110, 50) stands
    // in the form as 10 0 and lands where it was.
    m_stream += "q 1 0 0 1 ";
    number(m_stream, origin.x(), 3);
    number(m_stream, origin.y(), 3);
    m_stream += "cm /" + named->second + " Do Q\n";
    // The fields still describe the end of the form, while the Q has restored the page's own
    // state.
    forgetState();
    flushIfLarge();
}

// Needed by formOrigin, so it has to be set before the entities of a view are entered; until then
// no block becomes a form.
void PdfPageContent::setViewProjection(const Projection& worldToDevice)
{
    m_projection = worldToDevice;
}

bool PdfPageContent::isHiddenViewportBorder(const OdDbObjectId& id) const
{
    if (!m_options.skipsHiddenViewportBorders)
        return false;
    const auto viewport = id.open<OdDbViewport>();
    const auto layer = viewport ? viewport->layerId().open<OdDbLayerTableRecord>() : nullptr;
    return layer && layer->isOff();
}

// Nested entities only lower the depth. Leaving the outermost one places its hatch bitmap or form
// and adds its link, if it has drawn anything that gave the link a box.
void PdfPageContent::leaveEntity()
{
    if (--m_entityDepth > 0)
        return;
    flushBitmap();
    endForm();
    if (!m_linkAddress.isEmpty() && m_linkBox.isValid()) {
        m_links.push_back({QRectF(QPointF(m_linkBox.min.x, m_linkBox.min.y), QPointF(m_linkBox.max.x, m_linkBox.max.y)),
                           m_linkAddress});
    }
    m_linkAddress.clear();
    m_hatch = HatchKind::None;
    m_skipDepth = 0;
}

void PdfPageContent::flushBitmap()
{
    const std::unique_ptr<HatchBitmap> bitmap = std::move(m_bitmap);
    if (!bitmap)
        return;
    const auto picture = bitmap->finish();
    if (!picture)
        return;
    // For dots 200 wide and 100 high from (10, 20), the unit point (0, 0) goes to (10, 120) and
    // (0, 1) to (10, 20).
    const QRectF& dots = picture->second;
    // The unit square of an image, its first row at the top.
    placeImage(picture->first, QTransform(dots.width(), 0, 0, -dots.height(), dots.left(), dots.bottom()), 255, false);
}

// True means that the call was recorded and the caller must write nothing. The function runs
// later, when the picture is made, so it has to own copies of its data. A view takes precedence
// over a hatch bitmap.
bool PdfPageContent::keeps(std::function<void(Canvas&)> draw, const OdGeExtents3d& bounds)
{
    if (m_view) {
        m_view->draws.push_back(std::move(draw));
        return true;
    }
    if (!m_bitmap)
        return false;
    m_bitmap->bounds.addExt(bounds);
    m_bitmap->draws.push_back(std::move(draw));
    return true;
}

// Ends the view before it, then either records all that follows for a picture or clips the page to
// the frame. An empty rectangle gets the clip, since no picture could be made of it.
void PdfPageContent::beginView(const QRectF& rectangle, bool hidesByDepth)
{
    flushView();
    endViewClip();
    if (hidesByDepth && m_options.drawsShadedViewsAsPictures && !rectangle.isEmpty()) {
        m_view = std::make_unique<ViewPicture>(
            rectangle, m_options.colourImageDotsPerInch / kMillimetresPerInch / m_options.dotsPerMillimetre,
            m_options.shadedPieces, m_options.transparentShadedBackground);
        return;
    }
    // A view shows nothing beyond its frame, as on the screen and in print: the geometry is only cut some dots
    // further out.
    closeLayer();
    m_stream += "q\n";
    point(m_stream, local({rectangle.left(), rectangle.top(), 0}));
    number(m_stream, rectangle.width());
    number(m_stream, rectangle.height());
    m_stream += "re W n\n";
    // Counted like any other clip, so that popClip can undo it and finish can close it if nothing
    // else has.
    ++m_clipDepth;
    m_isViewClipped = true;
}

// Comes after flushView: while m_view exists, popClip would only be recorded in it and no Q would
// reach the page. The flag is cleared by the test, so a second call does nothing.
void PdfPageContent::endViewClip()
{
    if (std::exchange(m_isViewClipped, false))
        popClip();
}

void PdfPageContent::flushView()
{
    // Taken out of the member first, so that drawing from here on goes to the page again. A view
    // in which nothing was drawn leaves no picture.
    const std::unique_ptr<ViewPicture> view = std::move(m_view);
    if (!view || view->draws.empty())
        return;
    // The pictures belong to no layer: the view shows those of all its entities.
    const OdDbObjectId layer = std::exchange(m_wantedLayer, OdDbObjectId());
    for (const auto& [picture, dots] : view->finish())
        placeImage(picture, QTransform(dots.width(), 0, 0, -dots.height(), dots.left(), dots.bottom()), 255, false);
    m_wantedLayer = layer;
}

// Only noted: prepareDrawing writes the marks once something is drawn, so a layer without drawing
// leaves none.
void PdfPageContent::setLayer(const OdDbObjectId& layerId)
{
    m_wantedLayer = layerId;
}

void PdfPageContent::cover(const OdGeExtents3d& box)
{
    if (!m_linkAddress.isEmpty())
        m_linkBox.addExt(box);
}

// m_pathEnd has a value just while lines are written but not yet stroked. Every operator that is
// not part of the path has to wait for this.
void PdfPageContent::endPath()
{
    if (m_pathEnd) {
        m_stream += "S\n";
        m_pathEnd.reset();
    }
}

// The path goes first, since a layer's end mark may not stand inside it.
void PdfPageContent::closeLayer()
{
    endPath();
    if (m_openLayer) {
        m_stream += "EMC\n";
        m_openLayer.reset();
    }
}

// Called before anything new is drawn. It strokes the open path and, when layers are exported,
// sees that the stream is inside the wanted layer's marks; drawing that stays on one layer shares
// one pair of them.
void PdfPageContent::prepareDrawing()
{
    endPath();
    if (!m_options.layersAsOptionalContent || m_openLayer == m_wantedLayer)
        return;
    closeLayer();
    if (!m_wantedLayer)
        return;
    // Made from the layer's stub, so that the same layer gets the same name each time and is
    // entered in m_layers once.
    const QByteArray name = "L" + QByteArray::number(quintptr(m_wantedLayer.stub()), 36);
    m_layers.emplace(name, m_wantedLayer);
    m_stream += "/OC /" + name + " BDC\n";
    m_openLayer = m_wantedLayer;
}

void PdfPageContent::setAlpha(int alpha, bool isStroke)
{
    int& current = isStroke ? m_strokeAlpha : m_fillAlpha;
    if (current == alpha)
        return;
    current = alpha;
    // Opacities are named by whole percent, which keeps their number small: an alpha of 128 gives
    // 50, so GS50 for strokes and GF50 for fills.
    const int percent = std::clamp(alpha * 100 / 255, 0, 100);
    const QByteArray name = (isStroke ? "GS" : "GF") + QByteArray::number(percent);
    // Strokes are stored as negative numbers, one lower so that 0 percent stays distinct from a
    // fill's: 50 becomes -51 and 0 becomes -1.
    m_opacities.emplace(name, isStroke ? -percent - 1 : percent);
    m_stream += "/" + name + " gs\n";
}

void PdfPageContent::setStroke(QRgb rgb, double width)
{
    setAlpha(qAlpha(rgb), true);
    // Compared with the alpha forced to opaque, because opacity is set apart through setAlpha and
    // must not cause a needless colour operator.
    if (m_stroke != (rgb | 0xFF000000)) {
        m_stroke = rgb | 0xFF000000;
        colour(m_stream, rgb);
        m_stream += "RG\n";
    }
    if (width != m_width) {
        m_width = width;
        number(m_stream, width);
        m_stream += "w\n";
    }
}

void PdfPageContent::setFillColour(QRgb rgb)
{
    setAlpha(qAlpha(rgb), false);
    if (m_fillColour != (rgb | 0xFF000000)) {
        m_fillColour = rgb | 0xFF000000;
        colour(m_stream, rgb);
        m_stream += "rg\n";
    }
}

// Writes closed outlines without painting them; the caller adds the operator that fills them or
// clips by them.
void PdfPageContent::path(const Loops& loops)
{
    for (size_t loop = 0; loop < loops.size(); ++loop) {
        const auto points = loops[loop];
        for (size_t i = 0; i < points.size(); ++i) {
            point(m_stream, local(points[i]));
            m_stream += i ? "l\n" : "m\n";
        }
        m_stream += "h\n";
    }
}

void PdfPageContent::polyline(std::span<const OdGePoint3d> points, const Pen& pen)
{
    if (isSkipped() || points.empty())
        return;
    if (m_view || m_bitmap) {
        // The span belongs to the caller and may be gone when the picture is drawn, hence the
        // copy.
        OdGePoint3dArray copy(points.begin(), points.end());
        OdGeExtents3d bounds;
        for (const OdGePoint3d& p : copy)
            bounds.addPoint(p);
        keeps([copy, pen](Canvas& canvas) { canvas.polyline(copy, pen); }, bounds);
        return;
    }
    // Declared out here because points is made to view it and is read until the end of the method.
    OdGePoint3dArray kept;
    if (m_options.simplifiesGeometry && points.size() > 2) {
        // A point goes when it lies within a quarter of a dot of the line from the last one kept to the next.
        constexpr double kTolerance = 0.25;
        kept.push_back(points.front());
        for (size_t i = 1; i + 1 < points.size(); ++i) {
            const OdGeVector2d chord{points[i + 1].x - kept.back().x, points[i + 1].y - kept.back().y};
            const OdGeVector2d offset{points[i].x - kept.back().x, points[i].y - kept.back().y};
            const double length = chord.length();
            // The cross product over the chord's length. With (0, 0) kept and (10, 0) next, the
            // point (5, 0.2) is 0.2 away and goes, while (5, 1) stays. If the chord has no length,
            // the distance to the kept point counts.
            const double distance =
                length > 0 ? std::abs(chord.x * offset.y - chord.y * offset.x) / length : offset.length();
            if (distance > kTolerance)
                kept.push_back(points[i]);
        }
        kept.push_back(points.back());
        points = kept;
    }
    OdGeExtents3d box;
    for (const OdGePoint3d& p : points)
        box.addPoint(p);
    cover(box);

    // The line goes on from the last one when pen and layer match and it starts within 0.05 of a
    // dot of that end, half of the last decimal written. Anything drawn in between has cleared
    // m_pathEnd and so prevents it.
    const bool continues = m_options.mergesLines && m_pathEnd && m_pathPen.colour == pen.colour &&
                           m_pathPen.width == pen.width &&
                           (!m_options.layersAsOptionalContent || m_openLayer == std::optional(m_wantedLayer)) &&
                           std::abs(m_pathEnd->x - points[0].x) < 0.05 && std::abs(m_pathEnd->y - points[0].y) < 0.05;
    if (!continues) {
        prepareDrawing();
        setStroke(pen.colour, pen.width);
        point(m_stream, local(points[0]));
        m_stream += "m\n";
        // A line from the point to itself, which the round caps turn into a dot as wide as the
        // pen.
        if (points.size() == 1) {
            point(m_stream, local(points[0]));
            m_stream += "l\n";
        }
    }
    for (size_t i = 1; i < points.size(); ++i) {
        point(m_stream, local(points[i]));
        m_stream += "l\n";
    }
    // With merging, the path stays open for the next polyline to continue; whatever else is
    // written strokes it first through endPath.
    m_pathEnd = points.back();
    m_pathPen = pen;
    if (!m_options.mergesLines)
        endPath();
    flushIfLarge();
}

void PdfPageContent::fillAsTriangles(const Loops& loops, QRgb rgb)
{
    std::vector<OdGePoint2dArray> contours;
    for (size_t loop = 0; loop < loops.size(); ++loop) {
        OdGePoint2dArray& contour = contours.emplace_back();
        for (const OdGePoint3d& p : loops[loop])
            contour.push_back({p.x, p.y});
    }
    const OdGePoint2dArray corners = fillTriangles(contours);
    setFillColour(rgb);
    // Vectorised hatches outline each piece too, so that no seam shows between them.
    const bool outlines = hatchMode() == PdfHatchMode::Vectorised;
    // A width of 0 is the thinnest line that the device can draw.
    if (outlines)
        setStroke(rgb, 0);
    // Each three corners in a row make one triangle.
    for (size_t i = 0; i + 2 < corners.size(); i += 3) {
        for (int k = 0; k < 3; ++k) {
            point(m_stream, local({corners[i + k].x, corners[i + k].y, 0}));
            m_stream += k ? "l\n" : "m\n";
        }
        // "b" closes the triangle, fills and strokes it; "h f" closes and fills it without an
        // outline.
        m_stream += outlines ? "b\n" : "h f\n";
    }
}

void PdfPageContent::fill(const Loops& loops, QRgb rgb, FillKind kind)
{
    if (isSkipped() || loops.empty())
        return;
    // Done before the call may be recorded, so that a hatch that ends up in a picture still counts
    // towards the entity's link.
    cover(loops.bounds());
    if (keeps([loops, rgb, kind](Canvas& canvas) { canvas.fill(loops, rgb, kind); }, loops.bounds()))
        return;
    prepareDrawing();
    const auto mode = hatchMode();
    if (mode == PdfHatchMode::Polygons || mode == PdfHatchMode::Vectorised) {
        fillAsTriangles(loops, rgb);
        return;
    }
    setFillColour(rgb);
    path(loops);
    // Glyphs fill by the nonzero winding rule, so that overlapping outlines stay filled. Other
    // areas use the even-odd rule, by which a loop inside another is a hole whichever way it runs.
    m_stream += kind == FillKind::Glyph ? "f\n" : "f*\n";
    flushIfLarge();
}

void PdfPageContent::triangle(const ColouredPoint& a, const ColouredPoint& b, const ColouredPoint& c)
{
    if (isSkipped())
        return;
    OdGeExtents3d bounds;
    for (const auto* corner : {&a, &b, &c})
        bounds.addPoint(corner->position);
    // Recorded with the colour of each corner; the single mean colour below is for the page alone.
    if (keeps([a, b, c](Canvas& canvas) { canvas.triangle(a, b, c); }, bounds))
        return;
    prepareDrawing();
    // The mean of one channel, found by its shift in the colour: reds of 255, 0 and 0 give 85.
    const auto mean = [&](int shift) {
        return int(((a.colour >> shift & 0xFF) + (b.colour >> shift & 0xFF) + (c.colour >> shift & 0xFF)) / 3);
    };
    const QRgb rgb = qRgba(mean(16), mean(8), mean(0), mean(24));
    setFillColour(rgb);
    // Faces that meet would show a hair of the paper between them.
    setStroke(rgb, 0);
    point(m_stream, local(a.position));
    m_stream += "m\n";
    point(m_stream, local(b.position));
    m_stream += "l\n";
    point(m_stream, local(c.position));
    m_stream += "l\nb\n";
    flushIfLarge();
}

void PdfPageContent::dots(std::span<const ColouredPoint> centres, double size)
{
    if (isSkipped())
        return;
    if (m_view) {
        std::vector<ColouredPoint> copy(centres.begin(), centres.end());
        m_view->draws.push_back([copy, size](Canvas& canvas) { canvas.dots(copy, size); });
        return;
    }
    prepareDrawing();
    // Each dot is a filled square around its centre: size 2 at (10, 10) gives "9 9 2 2 re".
    for (const ColouredPoint& centre : centres) {
        setFillColour(centre.colour);
        const OdGePoint3d at = local(centre.position);
        number(m_stream, at.x - size / 2);
        number(m_stream, at.y - size / 2);
        number(m_stream, size);
        number(m_stream, size);
        m_stream += "re f\n";
    }
}

void PdfPageContent::placeImage(const QImage& picture, const QTransform& unitToDevice, int alpha, bool isMonochrome)
{
    // The resolution that the picture keeps on the page.
    const double across = std::hypot(unitToDevice.m11(), unitToDevice.m12());
    const double down = std::hypot(unitToDevice.m21(), unitToDevice.m22());
    // Device dots for one pixel at the resolution asked. A page of 600 dots per inch and images of
    // 300 give 2, so a picture 1000 dots across needs at most 500 pixels.
    const double dotsPerPixel =
        m_options.dotsPerMillimetre * kMillimetresPerInch /
        (isMonochrome ? m_options.monochromeImageDotsPerInch : m_options.colourImageDotsPerInch);
    const QSize most(std::max(1, int(std::ceil(across / dotsPerPixel))),
                     std::max(1, int(std::ceil(down / dotsPerPixel))));
    QImage scaled = picture;
    // Too large in either direction is enough to bring both to the size wanted. The aspect ratio
    // is ignored because that size follows the sides as they lie on the page.
    if (scaled.width() > most.width() || scaled.height() > most.height() ||
        (m_options.upscalesImages && (scaled.width() < most.width() || scaled.height() < most.height())))
        scaled = picture.scaled(most, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);

    PdfImage entry;
    entry.picture = scaled.convertToFormat(scaled.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    // JPEG holds no transparency, so a picture with an alpha channel keeps its pixels. If the
    // encoding fails, isJpeg is false and the picture is still there.
    if (m_options.compressesImages && !entry.picture.hasAlphaChannel()) {
        QBuffer buffer(&entry.jpeg);
        buffer.open(QIODevice::WriteOnly);
        entry.isJpeg = entry.picture.save(&buffer, "JPG", std::clamp(m_options.imageQuality, 10, 100));
    }
    const QByteArray name = "Im" + QByteArray::number(m_images.size());
    m_images.emplace(name, std::move(entry));

    // Closed before the q and again before the Q, so that the layer's marks lie wholly within the
    // pair that prepareDrawing writes them in.
    closeLayer();
    m_stream += "q\n";
    m_strokeAlpha = m_fillAlpha = 255;
    if (alpha < 255) {
        // Images are painted with the fill opacity, hence a GF state.
        const int percent = std::clamp(alpha * 100 / 255, 0, 100);
        const QByteArray state = "GF" + QByteArray::number(percent);
        m_opacities.emplace(state, percent);
        m_stream += "/" + state + " gs\n";
    }
    prepareDrawing();
    // The shift by the form's origin comes after the placing, as Qt applies the left factor first;
    // outside a form it is zero.
    matrix(m_stream, unitToDevice * QTransform::fromTranslate(-m_offset.x(), -m_offset.y()));
    m_stream += "cm /" + name + " Do\n";
    closeLayer();
    m_stream += "Q\n";
    m_stroke.reset();
    m_fillColour.reset();
    m_width = -1;
    m_strokeAlpha = m_fillAlpha = 255;
}

void PdfPageContent::image(const Loops& loops, const QImage& picture, const QTransform& pictureToDevice, int alpha)
{
    if (isSkipped() || picture.isNull())
        return;
    if (m_view) {
        m_view->draws.push_back([=](Canvas& canvas) { canvas.image(loops, picture, pictureToDevice, alpha); });
        return;
    }
    QImage shown = picture;
    QTransform toDevice = pictureToDevice;
    if (m_options.cropsImages) {
        // Only the pixels that the loops and the page let through.
        const QRectF visible = QRectF(QPointF(loops.bounds().min.x, loops.bounds().min.y),
                                      QPointF(loops.bounds().max.x, loops.bounds().max.y)) &
                               QRectF(QPointF(), m_dots);
        // The visible part in pixels, widened to whole ones and by one more on each side so that
        // smoothing has neighbours at the edge: 10.4 to 20.2 becomes 9 to 22, then is cut to the
        // picture.
        const QRect kept =
            pictureToDevice.inverted().mapRect(visible).toAlignedRect().adjusted(-1, -1, 1, 1) & picture.rect();
        if (kept.isEmpty())
            return;
        if (kept != picture.rect()) {
            shown = picture.copy(kept);
            // Pixel (0, 0) of the copy was (left, top) in the picture, so that shift is applied
            // first to keep the image in its place.
            toDevice = QTransform::fromTranslate(kept.left(), kept.top()) * pictureToDevice;
        }
    }
    pushClip(loops);
    // The unit square is turned into pixels with the first row at the top, (0, 1) going to pixel
    // (0, 0), and from there onto the device.
    const QTransform unit = QTransform(shown.width(), 0, 0, -shown.height(), 0, shown.height()) * toDevice;
    placeImage(shown, unit, alpha, shown.isGrayscale());
    popClip();
}

// Saves the state, then cuts by the loops with the even-odd rule and paints nothing. Each call
// needs its popClip; the layer is closed first so that its marks do not straddle the q.
void PdfPageContent::pushClip(const Loops& loops)
{
    if (m_view) {
        m_view->draws.push_back([loops](Canvas& canvas) { canvas.pushClip(loops); });
        return;
    }
    closeLayer();
    m_stream += "q\n";
    path(loops);
    m_stream += "W* n\n";
    ++m_clipDepth;
}

void PdfPageContent::popClip()
{
    if (m_view) {
        m_view->draws.push_back([](Canvas& canvas) { canvas.popClip(); });
        return;
    }
    // A pop without a clip is ignored, since a Q too many would unbalance the stream.
    if (m_clipDepth == 0)
        return;
    --m_clipDepth;
    closeLayer();
    m_stream += "Q\n";
    // Q brings back what the state was before the clip, which the stream no longer knows.
    m_stroke.reset();
    m_fillColour.reset();
    m_width = -1;
    m_strokeAlpha = m_fillAlpha = -1;
}

// Gives the resource name of a standard font, the same one for each use, and enters the font the
// first time.
QByteArray PdfPageContent::fontResource(const QByteArray& baseFont)
{
    for (const auto& [name, font] : m_fonts) {
        if (font == baseFont)
            return name;
    }
    const QByteArray name = "F" + QByteArray::number(m_fonts.size() + 1);
    m_fonts.emplace(name, baseFont);
    return name;
}

// Gives the resource name of a font file that can be embedded, or nothing. The file that the font
// resolves to is tried first, then an installed font of the same family and style. One path gets
// one name, T1, T2 and so on, apart from the F names of fontResource.
std::optional<QByteArray> PdfPageContent::embeddedFont(const OdGiFont& font)
{
    QString path = Font::of(font).names().fileName;
    if (!QFileInfo(path).isFile()) {
        const QString family = font.typeface.isEmpty() ? fontBaseName(font.fileName) : font.typeface;
        const auto installed = matchInstalledFont({family}, font.isBold, font.isItalic);
        path = installed ? installed->path : QString();
    }
    // Only a TrueType program goes in as it is; collections and other outlines are drawn.
    if (!path.endsWith(QLatin1String(".ttf"), Qt::CaseInsensitive))
        return {};
    for (const auto& [name, embedded] : m_embedded) {
        if (embedded.path == path)
            return name;
    }
    const QByteArray name = "T" + QByteArray::number(m_embedded.size() + 1);
    m_embedded[name].path = path;
    return name;
}

// Writes the run as one text object in its own plane, where a capital is 1 high; the projection
// supplies size and direction. The characters are then stretched to the width that the run has as
// drawn.
void PdfPageContent::setText(const OdGiText& run, const Projection& toDevice, QRgb rgb, bool isInvisible)
{
    const ClipPoint origin = toDevice * OdGePoint3d(run.box.min.x, 0, 0);
    const ClipPoint along = toDevice * OdGeVector3d::kXAxis;
    const ClipPoint up = toDevice * OdGeVector3d::kYAxis;
    // Written so that a w that is not a number is turned away too, along with an origin at or
    // behind the eye.
    if (!(origin.w > 0))
        return;
    const OdGePoint3d at = origin.onDevice();
    const QString text = run.text;
    const std::optional<QByteArray> embedded =
        !isInvisible && m_options.embedsFonts ? embeddedFont(run.font) : std::nullopt;

    const bool isUnicode = !embedded && isInvisible && m_options.searchesAnyCharacter;
    // 1 / 0.718 is about 1.393, the size at which Helvetica's capitals are 1 high. Five characters
    // are then taken to be 0.52 * 1.393 * 5 = 3.62 wide.
    double size = 1 / kCapHeight;
    double setWidth = kMeanAdvance * size * std::max<qsizetype>(1, text.size());
    QByteArray font;
    if (embedded) {
        PdfEmbeddedFont& entry = m_embedded[*embedded];
        // Loaded at 1000 pixels, so that heights and advances divided by 1000 are those for a size
        // of 1.
        const QRawFont raw(entry.path, 1000);
        const double capHeight = raw.isValid() && raw.capHeight() > 0 ? raw.capHeight() / 1000 : kCapHeight;
        size = 1 / capHeight;
        double advance = 0;
        for (const QChar c : text) {
            // Must replace characters just as pdfLiteral does, so that the codes noted for the
            // font and the widths summed are those of the string written below.
            const int code = c.unicode() < 256 ? c.unicode() : '?';
            entry.characters.insert(code);
            const QList<quint32> glyphs = raw.glyphIndexesForString(QString(QChar(code)));
            if (!glyphs.isEmpty())
                advance += raw.advancesForGlyphIndexes(glyphs).value(0).x() / 1000;
        }
        setWidth = advance * size;
        font = *embedded;
    } else {
        font = fontResource(isUnicode ? kPdfUnicodeFont : "Helvetica");
    }
    const double drawnWidth = run.box.isValid() ? run.box.max.x - run.box.min.x : 0;
    // In percent, as Tz wants it: a run drawn 4 wide and set 3.62 wide gets 110.5. Without a
    // usable width on either side it stays at 100.
    const double stretch = drawnWidth > 0 && setWidth > 0 ? 100 * drawnWidth / setWidth : 100;

    prepareDrawing();
    if (!isInvisible)
        setFillColour(rgb);
    m_stream += "BT\n";
    // Mode 3 paints nothing but leaves the text to be found and selected, which is why an
    // invisible run needs no colour.
    m_stream += isInvisible ? "3 Tr\n" : "0 Tr\n";
    m_stream += "/" + font + " ";
    number(m_stream, size, 3);
    m_stream += "Tf\n";
    number(m_stream, stretch);
    m_stream += "Tz\n";
    matrix(m_stream, QTransform(along.x, along.y, up.x, up.y, at.x - m_offset.x(), at.y - m_offset.y()));
    m_stream += "Tm\n" + (isUnicode ? unicodeHex(text) : pdfLiteral(text)) + " Tj\nET\n";
}

// True means that nothing is left to draw, also for a skipped entity. False leaves the letters to
// be drawn as shapes, with an invisible text beside them if the options ask for one to search.
bool PdfPageContent::text(const OdGiText& run, const Projection& toDevice, QRgb rgb)
{
    if (isSkipped())
        return true;
    if (m_view) {
        // The letters go into the picture, where what lies before them may hide them.
        if (m_options.searchableShadedText)
            setText(run, toDevice, rgb, true);
        return false;
    }
    const bool shx = isShx(run.font);
    // SHX and TrueType fonts have their own pair of options: real text first, then drawn letters
    // with a searchable text, then drawn letters alone.
    if (shx ? m_options.shxAsText : m_options.trueTypeAsText) {
        setText(run, toDevice, rgb, false);
        return true;
    }
    if (shx ? m_options.searchableShx : m_options.searchableTrueType)
        setText(run, toDevice, rgb, true);
    return false;
}

// The view goes first, as popClip would otherwise only be recorded in it. Clips still open are
// then closed, so that each q has its Q. The stream is moved out, so this can be called once;
// without a deflater it is a single uncompressed piece.
QByteArrayList PdfPageContent::finish()
{
    flushView();
    endViewClip();
    endPath();
    closeLayer();
    while (m_clipDepth > 0)
        popClip();
    if (!m_deflater)
        return {std::move(m_stream)};
    // Takes the rest even if it is empty, since the compressed stream has to be ended.
    m_deflater->take(m_stream, true);
    return m_deflater->result();
}
