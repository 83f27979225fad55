// What one page of a PDF draws, kept as a content stream and the resources that it names: a canvas, so that a page
// receives exactly what the screen does. Units are dots of the vector resolution, Y down from the top left; the page's
// own matrix turns them into points.
#pragma once

#include "drawing/database/OdDbObjectId.h"
#include "drawing/display/camera/Projection.h"
#include "drawing/display/canvas/Canvas.h"

#include <QByteArrayList>
#include <QImage>
#include <QString>

#include <map>
#include <set>
#include <unordered_set>

/// How areas that hatches fill reach the page.
enum class PdfHatchMode { Bitmap, Vectorised, Paths, Polygons };

struct OdGiFont;

/// How a view that hides by depth goes in as pictures.
enum class PdfShadedPieces { Single, Tiles, Stripes };

/// The base name under which a page lists the font of searchable texts in any character: two bytes a character, which
/// are the character's own code.
inline constexpr char kPdfUnicodeFont[] = "Identity-H";

struct PdfContentOptions {
    double dotsPerMillimetre = 600 / 25.4;
    /// Texts also go in as text, invisibly over their drawn letters, so that they can be searched and copied.
    bool searchableTrueType = false;
    bool searchableShx = false;
    /// Those texts hold every character as it is, for the find of viewers, and not only those of Windows' encoding.
    bool searchesAnyCharacter = false;
    /// Texts in those fonts are set as text, in place of their outlines.
    bool trueTypeAsText = false;
    bool shxAsText = false;
    /// TrueType texts set as text carry their font file.
    bool embedsFonts = false;
    bool layersAsOptionalContent = false;
    PdfHatchMode solidHatches = PdfHatchMode::Paths;
    /// Bitmap or vectorised only.
    PdfHatchMode gradientHatches = PdfHatchMode::Bitmap;
    PdfHatchMode otherHatches = PdfHatchMode::Vectorised;
    double hatchDotsPerInch = 150;
    double colourImageDotsPerInch = 400;
    double monochromeImageDotsPerInch = 400;
    /// 10 to 100, for images compressed as JPEG.
    int imageQuality = 50;
    bool compressesImages = true;
    bool cropsImages = true;
    /// Images of too few pixels for the page are resampled up to the resolution.
    bool upscalesImages = false;
    /// Lines of one colour and width that meet end to end become one path.
    bool mergesLines = false;
    /// Points that lie on the line through their neighbours, within a fraction of a dot, are left out.
    bool simplifiesGeometry = false;
    /// Views that hide what lies behind, shaded or with their hidden lines removed, go in as pictures at the colour
    /// image resolution; otherwise as vectors, in the order that they are drawn.
    bool drawsShadedViewsAsPictures = true;
    PdfShadedPieces shadedPieces = PdfShadedPieces::Single;
    /// Their pictures let what lies under the view show where they draw nothing.
    bool transparentShadedBackground = false;
    /// Their texts go in too, invisibly over the picture, so that they can be searched and copied.
    bool searchableShadedText = false;
    /// Each reference to a block, or to an external drawing, is one form of the page, which copies of it share.
    bool blocksAsForms = false;
    bool xrefsAsForms = false;
    /// The frames of viewports on layers that are off stay out, even when such layers go in hidden at first.
    bool skipsHiddenViewportBorders = false;
    /// Entities that name a web address become links.
    bool exportsHyperlinks = false;
    /// The stream comes out deflated.
    bool deflates = false;
    /// Only these entities of the layout, when there are any.
    std::unordered_set<OdDbObjectId> onlyEntities;
};

/// A TrueType file that the page's texts are set in.
struct PdfEmbeddedFont {
    QString path;
    /// In Windows' encoding.
    std::set<int> characters;
};

/// A web address over the part of the page that its entity covers, in dots.
struct PdfLink {
    QRectF dots;
    QString address;
};

struct PdfImage {
    QImage picture;
    bool isJpeg = false;
    QByteArray jpeg;
};

class PdfPageContent final : public Canvas {
public:
    PdfPageContent(PdfContentOptions options, QSize dots);
    ~PdfPageContent() override;

    void polyline(std::span<const OdGePoint3d> points, const Pen& pen) override;
    void fill(const Loops& loops, QRgb colour, FillKind kind) override;
    void triangle(const ColouredPoint& a, const ColouredPoint& b, const ColouredPoint& c) override;
    void dots(std::span<const ColouredPoint> centres, double size) override;
    void image(const Loops& loops, const QImage& picture, const QTransform& pictureToDevice, int alpha) override;
    void pushClip(const Loops& loops) override;
    void popClip() override;
    void enterEntity(const OdDbObjectId& id, const OdGeMatrix3d& toWorld) override;
    void leaveEntity() override;
    void setLayer(const OdDbObjectId& layerId) override;
    void beginView(const QRectF& rectangle, bool hidesByDepth) override;
    void setViewProjection(const Projection& worldToDevice) override;
    bool text(const OdGiText& text, const Projection& toDevice, QRgb colour) override;

    /// Operators of the page's own, around what is drawn: its matrix, its stamps. What is drawn is complete then.
    void append(const QByteArray& operators);
    /// Closes what is open and gives the stream, deflated if asked.
    QByteArrayList finish();
    /// The resources, by the names that the stream uses.
    const std::map<QByteArray, PdfImage>& images() const { return m_images; }
    /// Opacity in hundredths, by the name of its graphics state.
    const std::map<QByteArray, int>& opacities() const { return m_opacities; }
    /// The layers, by the names of their optional content.
    const std::map<QByteArray, OdDbObjectId>& layers() const { return m_layers; }
    /// Base font names, by their resource names.
    const std::map<QByteArray, QByteArray>& fonts() const { return m_fonts; }
    const std::vector<PdfLink>& links() const { return m_links; }
    /// By their resource names.
    const std::map<QByteArray, PdfEmbeddedFont>& embeddedFonts() const { return m_embedded; }
    /// The forms' content, in dots from the insertion point of their first reference, by their resource names.
    const std::map<QByteArray, QByteArray>& forms() const { return m_formContents; }

private:
    bool isSkipped() const { return m_skipDepth > 0; }
    bool isHiddenViewportBorder(const OdDbObjectId& id) const;
    /// Where a reference drawn as a form has its insertion point, in dots; none for other entities.
    std::optional<QPointF> formOrigin(const OdDbObjectId& id) const;
    void beginForm(QPointF origin);
    void endForm();
    /// From the page's dots to those of the form being drawn.
    OdGePoint3d local(const OdGePoint3d& p) const { return {p.x - m_offset.x(), p.y - m_offset.y(), p.z}; }
    void forgetState();
    void flushIfLarge();
    void prepareDrawing();
    void setStroke(QRgb colour, double width);
    void setFillColour(QRgb colour);
    void setAlpha(int alpha, bool isStroke);
    void path(const Loops& loops);
    void closeLayer();
    /// Strokes the lines that were waiting for more to join them.
    void endPath();
    void cover(const OdGeExtents3d& box);
    void placeImage(const QImage& picture, const QTransform& unitToDevice, int alpha, bool isMonochrome);
    QByteArray fontResource(const QByteArray& baseFont);
    void setText(const OdGiText& text, const Projection& toDevice, QRgb colour, bool isInvisible);
    /// The resource of the TrueType file of that font, if it has one that can be embedded.
    std::optional<QByteArray> embeddedFont(const OdGiFont& font);
    /// What a hatch being drawn turns into, if it is one.
    std::optional<PdfHatchMode> hatchMode() const;
    void fillAsTriangles(const Loops& loops, QRgb colour);
    void flushBitmap();
    void flushView();
    void endViewClip();
    /// Keeps a drawing call for the picture of the view or of the hatch being drawn, if there is one.
    bool keeps(std::function<void(Canvas&)> draw, const OdGeExtents3d& bounds);

    PdfContentOptions m_options;
    QSize m_dots;
    QByteArray m_stream;
    std::map<QByteArray, PdfImage> m_images;
    std::map<QByteArray, int> m_opacities;
    std::map<QByteArray, OdDbObjectId> m_layers;
    std::map<QByteArray, QByteArray> m_fonts;
    std::vector<PdfLink> m_links;
    std::map<QByteArray, PdfEmbeddedFont> m_embedded;
    /// The entity being drawn, if it names an address, and what it has covered so far.
    QString m_linkAddress;
    OdGeExtents3d m_linkBox;
    /// The end of the lines not yet stroked, and their pen.
    std::optional<OdGePoint3d> m_pathEnd;
    Pen m_pathPen;

    // What the stream has set, so that it is set again only when it changes. Clips reset them.
    std::optional<QRgb> m_stroke;
    std::optional<QRgb> m_fillColour;
    double m_width = -1;
    int m_strokeAlpha = 255;
    int m_fillAlpha = 255;
    int m_clipDepth = 0;
    /// The clip of the view being drawn is the outermost one.
    bool m_isViewClipped = false;

    OdDbObjectId m_wantedLayer;
    std::optional<OdDbObjectId> m_openLayer;

    int m_entityDepth = 0;
    int m_skipDepth = 0;
    /// For the entity at the top: whether it is a hatch, and of which kind.
    enum class HatchKind { None, Solid, Gradient, Pattern };
    HatchKind m_hatch = HatchKind::None;
    /// What a hatch drawn as a picture puts down, before it is turned into one.
    std::unique_ptr<class HatchBitmap> m_bitmap;
    /// What a view drawn as pictures puts down, until the next view begins.
    std::unique_ptr<class ViewPicture> m_view;
    std::optional<Projection> m_projection;
    /// While a form is drawn: the page's stream, set aside, and the form's origin.
    std::optional<QByteArray> m_pageStream;
    QPointF m_offset;
    std::map<QByteArray, QByteArray> m_formContents;
    /// The names of the forms, by their content.
    std::map<QByteArray, QByteArray> m_formNames;
    static constexpr qsizetype kFlushSize = 1 << 20;
    std::unique_ptr<class StreamDeflater> m_deflater;
};
