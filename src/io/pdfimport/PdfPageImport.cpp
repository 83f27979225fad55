/*
 * Turns the items of a PDF page into drawing entities, appended either to the given space or to a
 * new block that one reference places there. importPdfItems picks the target and lets a
 * PageBuilder go through the items kind by kind. Shapes are built, tidied and clipped in page
 * points; finish then gives the entity its layer, colour and transparency, moves it into the
 * drawing and records it with its box on the page. Links come last, because they look through
 * those records for the entities they cover.
 */
#include "io/pdfimport/PdfPageImport.h"

#include "app/layers/LayerHelpers.h"
#include "drawing/database/OdDbDatabase.h"
#include "drawing/database/files/WholeFile.h"
#include "drawing/database/tables/OdDbBlockTableRecord.h"
#include "drawing/database/tables/OdDbSymbolTable.h"
#include "drawing/database/tables/OdDbTextStyleTableRecord.h"
#include "drawing/entities/blocks/OdDbBlockReference.h"
#include "drawing/entities/curves/OdDbArc.h"
#include "drawing/entities/curves/OdDbLine.h"
#include "drawing/entities/hatch/OdDbHatch.h"
#include "drawing/entities/images/OdDbRasterImage.h"
#include "drawing/entities/images/OdDbRasterImageDef.h"
#include "drawing/entities/meshes/OdDbFilledQuad.h"
#include "drawing/entities/polylines/OdDbPolyline.h"
#include "drawing/entities/text/OdDbText.h"
#include "drawing/geometry/polygons/AreaFill.h"
#include "io/images/CTsCommandImageAttach.h"
#include "io/pdfimport/PdfGeometry.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QPainterPath>

#include <cmath>

namespace {

constexpr double kPointsPerInch = 72;
constexpr double kMillimetresPerPoint = 25.4 / kPointsPerInch;
/// A CAD text's height is that of its capitals; a PDF font's size is its whole em.
constexpr double kCapitalsPerEm = 0.7;
/// The size at which glyph outlines are taken from the font, then scaled.
constexpr int kOutlinePixels = 1000;
constexpr const char* kHyperlinkApp = "PE_URL";
constexpr int kForegroundIndex = 7;
constexpr int kWhiteIndex = 255;
// A colour counts as black when its strongest channel is below this: (7, 7, 7) does, (8, 0, 0)
// does not.
constexpr int kDarkestInk = 8;

// The values index kKindLayers, so both lists must keep the same order.
enum Kind { kGeometry, kFill, kText, kImage, kGradient };
constexpr const char* kKindLayers[] = {"PDF_Geometry", "PDF_Solid Fills", "PDF_Text", "PDF_Images",
                                       "PDF_Gradient Fills"};

OdGePoint3d at(const OdGePoint2d& point)
{
    return point.atHeight();
}

/// From the PDF's name of a font, such as "ABCDEF+ArialMT-BoldItalic".
QString familyOf(const PdfText& text)
{
    // The example above becomes "ArialMT" once the prefix and the style are cut off, then "Arial";
    // bold and italic come from the text's own flags instead.
    static const QRegularExpression kPostScriptSuffix("(PS|MT|PSMT)$");
    static const QRegularExpression kNoNameCharacter("[^A-Za-z0-9 _]");
    static const QRegularExpression kLetter("[A-Za-z]");
    // Some writers name their fonts with bytes that are no text at all.
    QString family = text.fontName.section('+', -1).section('-', 0, 0).section(',', 0, 0);
    family.remove(kPostScriptSuffix).remove(kNoNameCharacter);
    // A name left without a Latin letter gets a fixed typeface, so that neither the font nor the
    // text style is asked for an empty family.
    return family.contains(kLetter) ? family : QString("Liberation Sans");
}

QFont fontOf(const PdfText& text)
{
    QFont font(familyOf(text));
    font.setPixelSize(kOutlinePixels);
    font.setBold(text.isBold);
    font.setItalic(text.isItalic);
    return font;
}

// Builds one page into one block and keeps a record of what it made. The options, source and block
// are held by reference and have to outlive it.
class PageBuilder {
public:
    /// A block's contents keep the page's corner at their origin; the block's reference goes to the insertion point.
    PageBuilder(const PdfImportOptions& options, const PdfPlacement& placement, const PdfImportSource& source,
                const OdDbBlockTableRecord& block, const OdGePoint3d& corner)
        : m_options(options), m_source(source), m_block(block), m_database(*block.database())
    {
        // The product works from right to left: scale, turn, then move. At scale 1 an inch is one
        // unit, so with a quarter turn and the corner at (10, 5) the page point (72, 0) goes to
        // (1, 0), then (0, 1), and ends at (10, 6).
        m_toDrawing = OdGeMatrix3d::translation(corner.asVector()) *
                      OdGeMatrix3d::rotation(placement.rotation, OdGeVector3d::kZAxis) *
                      OdGeMatrix3d::scaling(placement.scale / kPointsPerInch);
    }

    // Entities are appended in this order, so texts come after the fills and images that may lie
    // behind them. Links have to stay last: addLink searches m_made, and an entity added later
    // would get no hyperlink.
    void add(const PdfPageItems& items)
    {
        for (const PdfShading& shading : items.shadings)
            addShading(shading);
        for (const PdfImage& image : items.images)
            addImage(image);
        for (const PdfPath& path : items.paths)
            path.isFill ? addFill(path) : addStroke(path);
        for (const PdfText& text : combinedTexts(items.texts))
            addText(text);
        for (const PdfLink& link : items.links)
            addLink(link);
    }

    int count() const { return int(m_made.size()); }

private:
    // The box is in page points, taken before the move into the drawing, so that it can be
    // compared with a link's rectangle.
    struct Made {
        OdDbObjectId id;
        OdGeExtents2d pageBox;
    };

    bool clips(const PdfStyle& style) const { return m_options.has(PdfImportOptions::kClipping) && style.clip; }

    /// With the drawing's defaults, which `finish` then overrides by the PDF's.
    template <class Entity>
    OdSmartPtr<Entity> newEntity() const
    {
        const auto entity = Entity::createObject();
        entity->setDatabaseDefaults(m_database);
        return entity;
    }

    // The closing step for an entity made in page points. Its geometry has to be complete by now,
    // since transformBy moves only what is already there, and the entity then belongs to the
    // block.
    void finish(const OdDbEntityPtr& entity, const PdfStyle& style, Kind kind, const OdGeExtents2d& pageBox)
    {
        if (const OdDbObjectId layer = layerFor(style, kind))
            entity->setLayer(layer);
        entity->setColor(colorOf(style.color));
        // An opacity of 0.5 gives 127.5 and so alpha 128; an opaque item keeps the default
        // transparency.
        if (m_options.has(PdfImportOptions::kPdfTransparency) && style.opacity < 1)
            entity->setTransparency(OdCmTransparency::fromAlpha(std::uint8_t(std::lround(style.opacity * 255))));
        entity->transformBy(m_toDrawing);
        m_made.push_back({m_block.appendOdDbEntity(entity), pageBox});
    }

    OdCmEntityColor colorOf(QRgb color) const
    {
        const OdCmEntityColor rgb = OdCmEntityColor::fromRgb(color);
        if (m_options.has(PdfImportOptions::kRgbColor))
            return rgb;
        // Black ink takes the colour that stands out from the background; white paper stays white.
        if (std::max({qRed(color), qGreen(color), qBlue(color)}) < kDarkestInk)
            return OdCmEntityColor::fromIndex(kForegroundIndex);
        // Index 7 is shown black or white, whichever contrasts with the background. A light colour
        // that lands on it would turn black on a light background, so it gets the fixed white 255.
        const int index = rgb.colorIndex();
        return OdCmEntityColor::fromIndex(index == kForegroundIndex ? kWhiteIndex : index);
    }

    // Returns null when the entity is to keep its default layer: with kCurrentLayer, and with
    // kPdfLayers for an item that names no PDF layer.
    OdDbObjectId layerFor(const PdfStyle& style, Kind kind)
    {
        switch (m_options.layers) {
        case PdfImportOptions::kPdfLayers:
            return style.pdfLayer.isEmpty() ? OdDbObjectId() : GetOrCreateLayer(m_database, style.pdfLayer, 7);
        case PdfImportOptions::kObjectLayers:
            return GetOrCreateLayer(m_database, kKindLayers[kind], 7);
        case PdfImportOptions::kCurrentLayer:
            break;
        }
        return {};
    }

    // Picks the standard weight nearest to the width in hundredths of a millimetre, the unit of
    // the enumeration. One point is 35.28, which goes to 35; a width of 0 stays 0, because nothing
    // is nearer than the starting value.
    OdDb::LineWeight lineWeightOf(double points) const
    {
        const double hundredths = points * kMillimetresPerPoint * 100;
        std::int16_t best = 0;
        for (std::int16_t weight : OdDb::standardLineWeights()) {
            if (std::abs(weight - hundredths) < std::abs(best - hundredths))
                best = weight;
        }
        return OdDb::LineWeight(best);
    }

    OdGePolyline2d tidied(OdGePolyline2d chain) const
    {
        return m_options.has(PdfImportOptions::kGeometryOptimization) ? optimized(chain) : chain;
    }

    void addStroke(const PdfPath& path)
    {
        if (!m_options.has(PdfImportOptions::kVectorGeometry))
            return;
        for (const PdfSubpath& subpath : path.subpaths) {
            const OdGePolyline2d chain = tidied(chainOf(subpath));
            if (chain.numSegments() == 0)
                continue;
            const OdGePoint2dArray points = chain.samplePoints(kPdfCurveTolerance);
            // The test needs points, so arcs are sampled for it. A chain that passes goes on with
            // its arcs intact; one that is cut comes back as straight pieces, and one wholly
            // outside as none.
            if (clips(path.style) && !liesInside(points, *path.style.clip)) {
                for (const OdGePoint2dArray& piece : clipLine(points, *path.style.clip)) {
                    OdGePolyline2d straight;
                    for (const OdGePoint2d& point : piece)
                        straight.vertices.push_back({point});
                    addChain(tidied(straight), path);
                }
            } else {
                addChain(chain, path);
            }
        }
    }

    void addChain(const OdGePolyline2d& chain, const PdfPath& path)
    {
        const auto weigh = [&](const OdDbEntityPtr& entity) {
            if (m_options.has(PdfImportOptions::kLineweight))
                entity->setLineWeight(lineWeightOf(path.lineWidth));
            // The box is that of the whole chain even when the entity is one segment of it, so a
            // link gets all of the chain's segments or none.
            OdGeExtents2d box = chain.extents();
            // The glyphs of Type 3 fonts are drawn by paths, and are texts all the same.
            finish(entity, path.style, path.isGlyph ? kText : kGeometry, box);
        };
        const bool joins = m_options.has(PdfImportOptions::kJoinSegments);
        // A single segment stays a line or an arc even when segments are joined.
        if (joins && chain.numSegments() > 1) {
            const auto polyline = newEntity<OdDbPolyline>();
            for (const OdGePolyline2d::Vertex& vertex : chain.vertices)
                polyline->appendVertex(vertex.point, vertex.bulge);
            polyline->setClosed(chain.closed);
            return weigh(polyline);
        }
        for (std::size_t index = 0; index < chain.numSegments(); ++index)
            weigh(segmentEntity(chain.segmentAt(index)));
    }

    OdDbEntityPtr segmentEntity(const OdGeSegment2d& segment)
    {
        if (!segment.isArc()) {
            const auto line = newEntity<OdDbLine>();
            line->setStartPoint(at(segment.start));
            line->setEndPoint(at(segment.end));
            return line;
        }
        const auto arc = newEntity<OdDbArc>();
        arc->setCenter(at(segment.center()));
        arc->setRadius(segment.radius());
        // An arc runs counterclockwise from its start angle to its end angle. A positive bulge
        // does so already: a quarter from (1, 0) to (0, 1) has 0 and 90 degrees. A negative one
        // runs clockwise, so its ends are swapped.
        const double from = (segment.start - segment.center()).angle(), to = (segment.end - segment.center()).angle();
        arc->setStartAngle(segment.bulge > 0 ? from : to);
        arc->setEndAngle(segment.bulge > 0 ? to : from);
        return arc;
    }

    /// The outlines of a fill, clipped.
    std::vector<OdGePolyline2d> outlinesOf(const PdfPath& path) const
    {
        std::vector<OdGePolyline2d> outlines;
        std::vector<OdGePoint2dArray> sampled;
        for (const PdfSubpath& subpath : path.subpaths) {
            OdGePolyline2d chain = tidied(chainOf(subpath));
            // Filling closes a subpath even where the PDF leaves it open. Two vertices are enough,
            // since two arcs can make a circle.
            chain.closed = true;
            if (chain.vertices.size() < 2)
                continue;
            sampled.push_back(chain.samplePoints(kPdfCurveTolerance));
            outlines.push_back(std::move(chain));
        }
        if (!clips(path.style))
            return outlines;
        // One point outside sends all outlines through intersectAreas together, because a hole has
        // meaning only with the outline around it. The result has straight edges in place of arcs,
        // and is empty for a fill wholly outside.
        bool isInside = true;
        for (const OdGePoint2dArray& points : sampled)
            isInside = isInside && liesInside(points, *path.style.clip);
        if (isInside)
            return outlines;
        outlines.clear();
        for (const OdGePoint2dArray& piece : intersectAreas(sampled, *path.style.clip)) {
            OdGePolyline2d& outline = outlines.emplace_back();
            outline.closed = true;
            for (const OdGePoint2d& point : piece)
                outline.vertices.push_back({point});
        }
        return outlines;
    }

    void addFill(const PdfPath& path)
    {
        if (!m_options.has(PdfImportOptions::kVectorGeometry) || !m_options.has(PdfImportOptions::kSolidFills))
            return;
        addArea(outlinesOf(path), path.style, path.isGlyph ? kText : kFill, path.isEvenOdd);
    }

    // Draws closed outlines in page points as one hatch or as a set of triangles; fills, shadings
    // and text outlines all end here. Without outlines, as after clipping, nothing is made.
    void addArea(const std::vector<OdGePolyline2d>& outlines, const PdfStyle& style, Kind kind, bool isEvenOdd,
                 const HatchGradient& gradient = {})
    {
        if (outlines.empty())
            return;
        OdGeExtents2d box;
        for (const OdGePolyline2d& outline : outlines)
            box.addExt(outline.extents());
        // A gradient needs a hatch even when solid fills are not to become hatches, since a
        // triangle has a single colour.
        if (m_options.has(PdfImportOptions::kSolidsToHatches) || gradient.isShown()) {
            const auto hatch = newEntity<OdDbHatch>();
            hatch->setPattern("SOLID");
            if (gradient.isShown())
                hatch->setGradient(gradient);
            // Nested outlines alternate between filled and empty, as the PDF's own shapes with holes do.
            for (const OdGePolyline2d& outline : outlines)
                hatch->appendLoop(&outline == &outlines.front() ? HatchLoop::kExternal : HatchLoop::kDefault, outline);
            return finish(hatch, style, kind, box);
        }
        // As filled triangles, which every program draws alike.
        std::vector<OdGePoint2dArray> contours;
        for (const OdGePolyline2d& outline : outlines)
            contours.push_back(outline.samplePoints(kPdfCurveTolerance));
        const OdGePoint2dArray corners = fillTriangles(contours, isEvenOdd ? FillRule::kEvenOdd : FillRule::kNonZero);
        // Three corners make a triangle. Adding 2 to the index, rather than taking it from the
        // size, keeps the unsigned comparison right for an empty result.
        for (std::size_t index = 0; index + 2 < corners.size(); index += 3) {
            const auto solid = newEntity<OdDbSolid>();
            // A solid has four corners, so a triangle repeats its third.
            solid->setCorners(
                {at(corners[index]), at(corners[index + 1]), at(corners[index + 2]), at(corners[index + 2])});
            finish(solid, style, kind, box);
        }
    }

    void addShading(const PdfShading& shading)
    {
        if (!m_options.has(PdfImportOptions::kGradientFills))
            return;
        std::vector<OdGePolyline2d> outlines;
        for (const OdGePoint2dArray& piece : shading.area) {
            OdGePolyline2d& outline = outlines.emplace_back();
            outline.closed = true;
            for (const OdGePoint2d& point : piece)
                outline.vertices.push_back({point});
        }
        // The gradient runs from the start point towards the end point: from (0, 0) to (10, 10)
        // its angle is 45 degrees. The two colours sit at 0 and 1, the ends of its range.
        HatchGradient gradient;
        gradient.isUsed = 1;
        gradient.name = shading.kind == PdfShading::kRadial ? "SPHERICAL" : "LINEAR";
        gradient.angle = (shading.end - shading.start).angle();
        gradient.stops = {{0, OdCmEntityColor::fromRgb(shading.startColor)},
                          {1, OdCmEntityColor::fromRgb(shading.endColor)}};
        addArea(outlines, shading.style, kGradient, false, gradient);
    }

    void addImage(const PdfImage& image)
    {
        if (!m_options.has(PdfImportOptions::kRasterImages) || image.pixels.isNull())
            return;
        // The pixels go into a PNG file first, as a raster image entity refers to a file instead
        // of holding them.
        const QString path = imageFilePath();
        QByteArray png;
        QBuffer buffer(&png);
        image.pixels.save(&buffer, "PNG");
        writeWholeFile(path, png);

        const auto raster = newEntity<OdDbRasterImage>();
        raster->setImageDefId(
            OdDbRasterImageDef::findOrAdd(m_database, imageDefinitionName(m_database, path), path, image.pixels));
        raster->setOrientation(at(image.origin), {image.width.x, image.width.y, 0},
                               {image.height.x, image.height.y, 0});
        const OdGePoint2dArray corners = {image.origin, image.origin + image.width,
                                          image.origin + image.width + image.height, image.origin + image.height};
        OdGeExtents2d box;
        for (const OdGePoint2d& corner : corners)
            box.addPoint(corner);
        if (clips(image.style) && !liesInside(corners, *image.style.clip)) {
            const std::vector<OdGePoint2dArray> kept =
                intersectAreas(std::vector<OdGePoint2dArray>{corners}, *image.style.clip);
            if (kept.empty())
                return;
            // The clip boundary is kept in pixels. The matrix depends on the orientation, so it is
            // taken after setOrientation, and before finish, while the image and the kept points
            // are both still in page points.
            const OdGeMatrix3d toPixels = raster->getPixelToModelTransform().inverse();
            OdGePoint2dArray boundary;
            for (const OdGePoint2d& point : kept.front())
                boundary.push_back((toPixels * at(point)).convert2d());
            boundary.push_back(boundary.front());
            raster->setClipBoundary(boundary);
            raster->edit().isClipped = true;
        }
        finish(raster, image.style, kImage, box);
    }

    /// Beside the drawing once it has been saved, else beside the PDF file.
    QString imageFilePath()
    {
        const QFileInfo pdf(m_source.path);
        const QDir folder =
            m_database.filename().isEmpty() ? pdf.absoluteDir() : QFileInfo(m_database.filename()).absoluteDir();
        QString path;
        // The count runs on from image to image, and names already in the folder are passed over,
        // so that no file is overwritten: page 2 of plan.pdf starts with plan-page2-image1.png, or
        // with image2 if that one exists.
        do {
            path = folder.filePath(
                QString("%1-page%2-image%3.png").arg(pdf.completeBaseName()).arg(m_source.page).arg(++m_imageCount));
        } while (QFileInfo::exists(path));
        return path;
    }

    bool asGeometry(const PdfText& text) const
    {
        return m_options.has(PdfImportOptions::kTextAsGeometry) ||
               (!text.isValid && m_options.has(PdfImportOptions::kInvalidTextAsGeometry));
    }

    std::vector<PdfText> combinedTexts(const std::vector<PdfText>& texts) const
    {
        if (!m_options.has(PdfImportOptions::kCombineText))
            return texts;
        // A piece either extends the last text or starts a new one, so only neighbours in the list
        // are joined. The joined text keeps the start and style of its first piece, takes the end
        // of its last, and is valid only if all its pieces are.
        std::vector<PdfText> combined;
        for (const PdfText& text : texts) {
            if (!combined.empty() && continues(combined.back(), text)) {
                PdfText& last = combined.back();
                const double gap = last.end.distanceTo(text.start);
                // At height 10, a gap over 1.5 counts as a space between words.
                last.text += (gap > 0.15 * text.height ? " " : "") + text.text;
                last.end = text.end;
                last.isValid = last.isValid && text.isValid;
            } else {
                combined.push_back(text);
            }
        }
        return combined;
    }

    /// The next piece of the same line, in the same font.
    static bool continues(const PdfText& last, const PdfText& next)
    {
        // The step between the pieces is split into a part along the line and a part across it. At
        // height 10, the next piece must start less than 0.5 off the line, and less than 1 before
        // or 6 beyond the end of the last.
        const OdGeVector2d along = OdGeVector2d{std::cos(last.rotation), std::sin(last.rotation)};
        const OdGeVector2d step = next.start - last.end;
        return last.fontName == next.fontName && std::abs(last.height - next.height) < 1e-6 &&
               std::abs(last.rotation - next.rotation) < 1e-6 && last.style.color == next.style.color &&
               last.style.pdfLayer == next.style.pdfLayer && std::abs(along.crossProduct(step)) < 0.05 * last.height &&
               along.dotProduct(step) > -0.1 * last.height && along.dotProduct(step) < 0.6 * last.height;
    }

    void addText(const PdfText& text)
    {
        if (!m_options.has(PdfImportOptions::kTrueTypeText))
            return;
        // Only the start point decides: a text that starts inside the clip is kept whole, and one
        // that starts outside is dropped.
        if (clips(text.style) && !liesInside(OdGePoint2dArray{text.start}, *text.style.clip))
            return;
        OdGeExtents2d box;
        box.addPoint(text.start);
        // The end is raised by the text's height at right angles to the baseline: along (0, 1) for
        // level text, along (-1, 0) after a quarter turn.
        box.addPoint(text.end + OdGeVector2d{-std::sin(text.rotation), std::cos(text.rotation)} * text.height);
        if (asGeometry(text))
            return addTextOutlines(text);
        const auto entity = newEntity<OdDbText>();
        entity->setTextStyle(textStyleOf(text));
        entity->setTextString(text.text);
        entity->setPosition(at(text.start));
        entity->setHeight(text.height * kCapitalsPerEm);
        entity->setRotation(text.rotation);
        finish(entity, text.style, kText, box);
    }

    /// A style of the text's typeface, shared by the texts of one font.
    OdDbObjectId textStyleOf(const PdfText& text)
    {
        const QString family = familyOf(text);
        const QString name = cleanedLayerName(
            QString("PDF_%1%2%3").arg(family, text.isBold ? "_Bold" : "", text.isItalic ? "_Italic" : ""));
        // Later texts of the same family, weight and slant find the style here, so its typeface is
        // set once per builder.
        if (const auto known = m_styles.find(name); known != m_styles.end())
            return known->second;
        const OdDbObjectId id = m_database.findOrAddSymbol(OdDb::kTextStyleTable, name);
        id.safeOpenForWrite<OdDbTextStyleTableRecord>()->setTypeface(family, text.isBold, text.isItalic);
        return m_styles[name] = id;
    }

    void addTextOutlines(const PdfText& text)
    {
        QPainterPath glyphs;
        glyphs.addText(0, 0, fontOf(text), text.text);
        // Text of spaces alone has no outline, so its right edge is 0 and nothing is drawn.
        const double advance = glyphs.boundingRect().right();
        if (advance <= 0)
            return;
        // Stretched to the length that the PDF gives the text, so that it ends where the page shows it end.
        const double length = text.start.distanceTo(text.end);
        // One outline pixel is height / 1000 points. At height 10, glyphs 2500 pixels wide would
        // take 25 points; if the PDF gives the text 30, the stretch is 1.2, applied to the widths
        // only. A length of 0 leaves the natural width.
        const double size = text.height / kOutlinePixels;
        const double stretch = length > 0 ? length / (advance * size) : 1;
        const OdGeVector2d along{std::cos(text.rotation), std::sin(text.rotation)};
        const OdGeVector2d up{-along.y, along.x};
        std::vector<OdGePolyline2d> outlines;
        for (const QPolygonF& polygon : glyphs.toSubpathPolygons()) {
            OdGePolyline2d& outline = outlines.emplace_back();
            outline.closed = true;
            // Qt's y axis points down, hence the minus before the up vector.
            for (const QPointF& point : polygon)
                outline.vertices.push_back(
                    {text.start + along * (point.x() * size * stretch) - up * (point.y() * size)});
        }
        // Glyphs with holes are filled by the even-odd rule.
        addArea(outlines, text.style, kText, true);
    }

    // The link goes on the entities it covers or on a hatch of its own; kMixed makes the hatch
    // only where no entity was found. With kOnEntities, a link that covers none is dropped.
    void addLink(const PdfLink& link)
    {
        const OdResBufList url = {{1000, link.uri}};
        // The whole box has to lie within the link's rectangle, edges included, so a long line
        // that merely crosses the link is passed over.
        const auto isWithin = [&](const Made& made) {
            return made.pageBox.min.x >= link.min.x && made.pageBox.min.y >= link.min.y &&
                   made.pageBox.max.x <= link.max.x && made.pageBox.max.y <= link.max.y;
        };
        bool isOnEntity = false;
        if (m_options.hyperlinks != PdfImportOptions::kAsTransparentHatch) {
            for (const Made& made : m_made) {
                if (isWithin(made) && made.id.openForWrite<OdDbEntity>()) {
                    made.id.openForWrite<OdDbEntity>()->setXData(kHyperlinkApp, url);
                    isOnEntity = true;
                }
            }
        }
        if (m_options.hyperlinks == PdfImportOptions::kOnEntities || isOnEntity)
            return;
        // An invisible hatch over the link's area carries it.
        const auto hatch = newEntity<OdDbHatch>();
        hatch->setPattern("SOLID");
        hatch->appendLoop(
            HatchLoop::kExternal,
            OdGePolyline2d{{{link.min}, {{link.max.x, link.min.y}}, {link.max}, {{link.min.x, link.max.y}}}, true});
        finish(hatch, {}, kGeometry, {link.min, link.max});
        // The hatch already belongs to the block, so it is opened again through the record that
        // finish has just put at the end of m_made.
        const auto added = m_made.back().id.openForWrite<OdDbEntity>();
        added->setTransparency(OdCmTransparency::fromAlpha(0));
        added->setXData(kHyperlinkApp, url);
    }

    const PdfImportOptions& m_options;
    const PdfImportSource& m_source;
    const OdDbBlockTableRecord& m_block;
    OdDbDatabase& m_database;
    OdGeMatrix3d m_toDrawing;
    int m_imageCount = 0;
    std::vector<Made> m_made;
    std::map<QString, OdDbObjectId> m_styles;
};

} // namespace

int importPdfItems(const PdfPageItems& items, const PdfImportOptions& options, const PdfPlacement& placement,
                   const PdfImportSource& source, OdDbObjectId spaceId)
{
    const auto space = spaceId.safeOpen<OdDbBlockTableRecord>();
    OdDbDatabase& database = *space->database();
    // Without a block, the insertion point becomes part of the builder's matrix, and the result is
    // the number of entities made.
    if (!options.has(PdfImportOptions::kAsBlock)) {
        PageBuilder builder(options, placement, source, *space, placement.insertion);
        builder.add(items);
        return builder.count();
    }
    const auto blocks = openTableForWrite(database, OdDb::kBlockTable);
    const auto block = OdDbBlockTableRecord::createObject();
    block->setName(
        blocks->unusedName(QString("PDF_%1_%2_").arg(QFileInfo(source.path).completeBaseName()).arg(source.page)));
    // The block has to be in the table before the builder is made, because the builder takes its
    // database from the block.
    blocks->add(block);
    // Scale and rotation go into the block's contents, so the reference needs only a position.
    PageBuilder builder(options, placement, source, *block, {});
    builder.add(items);
    const auto reference = OdDbBlockReference::createObject();
    reference->setDatabaseDefaults(database);
    reference->setBlockTableRecord(block->objectId());
    reference->setPosition(placement.insertion);
    space->appendOdDbEntity(reference);
    // The reference is the one entity added to the space, however many the block holds, so even an
    // empty page gives 1.
    return 1;
}
