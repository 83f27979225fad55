/*
 * Builds the device's picture in layers: the scene, then highlighting, then hovering, and on top
 * the temporaries, which are laid on anew at each frame. A null layer is made again from the one
 * below it, so a change needs to clear just the lowest layer it touches. The renderImage and
 * render methods leave these layers alone and draw the scene afresh. Before any drawing,
 * synchronise brings views and model up to date, and prepare tells the model which layout is drawn
 * and whether it is plotted.
 */
#include "drawing/display/OdGsDevice.h"

#include "drawing/display/LayoutPainter.h"
#include "drawing/display/OdGsModel.h"
#include "drawing/display/raster/OpenGlRasterizer.h"
#include "drawing/display/raster/RasterCanvas.h"
#include "drawing/display/raster/SoftwareRasterizer.h"

#include <QPainter>

namespace {

constexpr int kTileSide = 2048;

QImage blankPicture(const QSize& size)
{
    QImage picture(size, QImage::Format_RGB32);
    // QImage is null when memory is short, and also when the size is empty, so both throw here.
    // The pixels of a good one are not yet initialised.
    if (picture.isNull()) {
        throw OdError(
            eInvalidInput,
            QStringLiteral("Not enough memory for a picture of %1 by %2 pixels.").arg(size.width()).arg(size.height()));
    }
    return picture;
}

} // namespace

OdGsDevice::OdGsDevice(const OdDbDatabase& database, Driver driver)
    : m_model(OdGsModel::of(database)),
      m_software(std::make_unique<SoftwareRasterizer>()),
      m_glyphs(std::make_unique<CoverageAtlas>())
{
    if (driver == Driver::OpenGL)
        m_openGl = createOpenGlRasterizer();
}

// Defined here because the header only forward-declares the rasterizers and the atlas, and
// unique_ptr needs the full types to delete them.
OdGsDevice::~OdGsDevice() = default;

void OdGsDevice::onSize(const QSize& size, double pixelRatio)
{
    // An empty size is ignored and the last one kept, so m_size does not fall below its initial 1
    // by 1.
    if (size.isEmpty() || (size == m_size && pixelRatio == m_pixelRatio))
        return;
    m_size = size;
    m_pixelRatio = pixelRatio;
    invalidate();
}

void OdGsDevice::setBackgroundColor(QRgb colour)
{
    if (std::exchange(m_background, colour) != colour)
        invalidate();
}

void OdGsDevice::setPlotting(double lineweightScale, Restyle restyle, bool showsOffLayers)
{
    m_plotLineweightScale = lineweightScale;
    m_restyle = std::move(restyle);
    m_showsOffLayers = showsOffLayers;
    invalidate();
}

void OdGsDevice::setHighlighted(OdDbObjectIdArray ids)
{
    // The scene has no highlighting in it and can stay. Clearing this layer makes frame() renew
    // the hover layer as well.
    if (ids != m_highlighted)
        m_withHighlight = {};
    m_highlighted = std::move(ids);
}

void OdGsDevice::synchronise()
{
    m_model->synchronise();
}

void OdGsDevice::prepare()
{
    m_model->synchronise();
    m_model->setPurpose({m_layoutId, m_plotLineweightScale.has_value()});
}

bool OdGsDevice::isValid()
{
    synchronise();
    return !m_scene.isNull() && m_sceneRevision == m_model->revision();
}

QImage OdGsDevice::drawScene(const QRect& part, double pixelRatio, QImage former)
{
    // A picture of the same size that nobody else holds saves a large allocation, and the faults that come with
    // touching fresh memory, at every frame.
    const bool isReusable =
        former.size() == part.size() && former.isDetached() && former.format() == QImage::Format_RGB32;
    QImage picture = isReusable ? std::move(former) : blankPicture(part.size());
    picture.setDevicePixelRatio(1);
    RasterCanvas canvas(m_openGl ? *m_openGl : *m_software, std::move(picture), LayoutPainter::surroundOf(*this),
                        m_glyphs.get());
    LayoutPainter(*this, canvas, part, pixelRatio).drawScene();
    return canvas.finish();
}

QImage OdGsDevice::drawOver(const QImage& picture, void (LayoutPainter::*draw)())
{
    RasterCanvas canvas(*m_software, picture, {}, m_glyphs.get());
    LayoutPainter painter(*this, canvas, picture.rect(), m_pixelRatio);
    (painter.*draw)();
    return canvas.finish();
}

QImage OdGsDevice::frame()
{
    const bool isSceneValid = isValid();
    prepare();
    if (!isSceneValid) {
        QImage former = std::exchange(m_scene, {});
        // These two may share their pixels with the former scene. They must be let go before
        // drawScene asks isDetached(), or the old picture could not be reused.
        m_withHighlight = m_withHover = {};
        m_scene = drawScene({QPoint(), m_size * m_pixelRatio}, m_pixelRatio, std::move(former));
        m_scene.setDevicePixelRatio(m_pixelRatio);
        m_sceneRevision = m_model->revision();
        ++m_sceneCount;
    }
    if (m_withHighlight.isNull()) {
        m_withHighlight = m_highlighted.empty() ? m_scene : drawOver(m_scene, &LayoutPainter::drawHighlighted);
        m_withHover = {};
    }
    const auto anyView = [this](auto has) {
        return std::ranges::any_of(m_views, [&](const auto& view) { return has(*view); });
    };
    // Hovering is looked at only when this layer is null, so whoever changes a hovered entity has
    // to clear it.
    if (m_withHover.isNull()) {
        const bool isHovering = anyView([](const OdGsView& view) { return !view.hovered().isNull(); });
        m_withHover = isHovering ? drawOver(m_withHighlight, &LayoutPainter::drawHovered) : m_withHighlight;
    }
    const bool hasTemporaries =
        anyView([](const OdGsView& view) { return view.temporaries().size() + view.dragged().size() > 0; });
    return hasTemporaries ? drawOver(m_withHover, &LayoutPainter::drawTemporaries) : m_withHover;
}

void OdGsDevice::paint(QPainter& painter)
{
    painter.drawImage(QPoint(), frame());
}

QImage OdGsDevice::renderImage()
{
    return renderImage({QPoint(), m_size});
}

QImage OdGsDevice::renderImage(const QRect& part)
{
    // prepare() synchronises the model alone. This virtual call also lets a derived device read
    // its views again.
    synchronise();
    prepare();
    QImage picture = blankPicture(part.size());
    QPainter painter(&picture);
    for (int top = 0; top < part.height(); top += kTileSide) {
        for (int left = 0; left < part.width(); left += kTileSide) {
            // A part of 5000 by 3000 pixels takes six tiles, and the last is cut to 904 by 952.
            const QRect tile = QRect(left, top, kTileSide, kTileSide) & picture.rect();
            painter.drawImage(tile.topLeft(), drawScene(tile.translated(part.topLeft()), 1));
        }
    }
    painter.end();
    return picture;
}

void OdGsDevice::render(Canvas& canvas)
{
    synchronise();
    prepare();
    LayoutPainter(*this, canvas, {QPoint(), m_size}, 1).drawScene();
}
