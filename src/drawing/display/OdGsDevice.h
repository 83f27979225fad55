// Turns the views of a drawing into pictures. It keeps the last picture of the scene, and makes a new one only when
// the drawing, a camera or its size has changed; highlighting and temporary drawables are laid over a copy. It needs no
// window: a widget hands it its painter, and then paints grips, markers and the cursor over the result.
//
// OdGsLayoutHelper is the device that shows a layout.
#pragma once

#include "drawing/display/OdGsView.h"

#include <QImage>

#include <memory>

class Canvas;
class CoverageAtlas;
class LayoutPainter;
class OdGsModel;
class QPainter;
class Rasterizer;

class OdGsDevice {
public:
    enum class Driver { OpenGL, Painter };

    OdGsDevice(const OdGsDevice&) = delete;
    virtual ~OdGsDevice();

    /// The one in use: Painter stands in where OpenGL is not to be had.
    Driver driver() const { return m_openGl ? Driver::OpenGL : Driver::Painter; }
    OdGsModel& gsModel() const { return *m_model; }

    void onSize(const QSize& size, double pixelRatio = 1);
    QSize size() const { return m_size; }

    /// What entities are seen against: the model's background, or the sheet. It decides what colour 7 is.
    QRgb backgroundColor() const { return m_background; }
    void setBackgroundColor(QRgb colour);
    /// Draws for paper or for a file: no layers that do not plot, no sheet and no borders. `lineweightScale` is pixels
    /// to a hundredth of a millimetre, and 0 for no lineweights.
    void setPlotting(double lineweightScale, Restyle restyle = {}, bool showsOffLayers = false);

    /// In a paper layout the first is that of the sheet. Views live until their viewport goes from the drawing.
    int numViews() const { return int(m_views.size()); }
    OdGsView& viewAt(int index) const { return *m_views.at(index); }
    OdGsView& activeView() const { return *m_activeView; }

    /// Shows these entities as selected, in place of those before.
    void setHighlighted(OdDbObjectIdArray ids);
    const OdDbObjectIdArray& highlighted() const { return m_highlighted; }

    /// Follows the changes of the drawing. Painting does so itself.
    virtual void synchronise();
    /// Has the scene drawn again, from cached geometry, at the next paint. See also OdGsModel::invalidate.
    void invalidate() { m_scene = {}; }
    /// Whether the picture of the scene is still right.
    bool isValid();
    /// How many pictures of the scene have been made.
    int sceneCount() const { return m_sceneCount; }

    /// The scene, with highlighting and temporary drawables.
    QImage frame();
    void paint(QPainter& painter);
    /// The scene alone, made tile by tile, so that any size will do. Throws if memory is short.
    QImage renderImage();
    /// The same for a part of the device.
    QImage renderImage(const QRect& part);
    /// The scene alone, on a canvas whose units are the device's pixels. The background is the caller's to paint.
    void render(Canvas& canvas);

protected:
    /// The sheet of a paper layout, in paper coordinates.
    struct Sheet {
        OdGeExtents2d paper;
        OdGeExtents2d printable;
        bool drawsViewportsFirst = true;
        double unitsPerMillimetre = 1;

        bool operator==(const Sheet&) const = default;
    };

    OdGsDevice(const OdDbDatabase& database, Driver driver);

    OdDbObjectId m_layoutId;
    std::vector<std::unique_ptr<OdGsView>> m_views;
    OdGsView* m_activeView = nullptr;
    std::optional<Sheet> m_sheet;

private:
    friend class OdGsView;
    friend class LayoutPainter;

    void prepare();
    /// Draws into `former` when it will do.
    QImage drawScene(const QRect& part, double pixelRatio, QImage former = {});
    QImage drawOver(const QImage& picture, void (LayoutPainter::*draw)());

    std::shared_ptr<OdGsModel> m_model;
    /// Null for the Painter driver.
    std::unique_ptr<Rasterizer> m_openGl;
    /// Overlays always use this: sending a picture to the GPU and back costs more than a rubber band.
    std::unique_ptr<Rasterizer> m_software;
    /// The letters of one picture are mostly those of the one before.
    std::unique_ptr<CoverageAtlas> m_glyphs;
    QSize m_size{1, 1};
    double m_pixelRatio = 1;
    QRgb m_background = qRgb(0, 0, 0);
    /// Has a value while plotting.
    std::optional<double> m_plotLineweightScale;
    Restyle m_restyle;
    bool m_showsOffLayers = false;
    OdDbObjectIdArray m_highlighted;

    /// Each picture is the one before it with more on it, and null when it has to be made again.
    QImage m_scene;
    QImage m_withHighlight;
    QImage m_withHover;
    std::uint64_t m_sceneRevision = 0;
    int m_sceneCount = 0;
};
