// Parts of a PDF page that go in as pictures: hatches drawn as bitmaps, and views that hide by depth. What they put
// down is kept in the page's dots and drawn off screen at the resolution of the picture.
#pragma once

#include "drawing/display/canvas/Canvas.h"
#include "drawing/display/raster/RasterCanvas.h"
#include "drawing/display/raster/SoftwareRasterizer.h"
#include "drawing/plot/pdf/PdfPageContent.h"

#include <QImage>
#include <QTransform>

#include <cmath>
#include <functional>

/// Moves page dots to the picture's pixels.
class ShiftedCanvas final : public Canvas {
public:
    ShiftedCanvas(Canvas& to, QPointF corner, double scale) : m_to(to), m_corner(corner), m_scale(scale) {}
    void polyline(std::span<const OdGePoint3d> points, const Pen& pen) override
    {
        const OdGePoint3dArray moved = map(points);
        m_to.polyline(moved, {pen.colour, pen.width * m_scale});
    }
    void fill(const Loops& loops, QRgb colour, FillKind kind) override { m_to.fill(map(loops), colour, kind); }
    void triangle(const ColouredPoint& a, const ColouredPoint& b, const ColouredPoint& c) override
    {
        m_to.triangle({map(a.position), a.colour}, {map(b.position), b.colour}, {map(c.position), c.colour});
    }
    void dots(std::span<const ColouredPoint> centres, double size) override
    {
        std::vector<ColouredPoint> moved;
        for (const ColouredPoint& centre : centres)
            moved.push_back({map(centre.position), centre.colour});
        m_to.dots(moved, size * m_scale);
    }
    void image(const Loops& loops, const QImage& picture, const QTransform& pictureToDevice, int alpha) override
    {
        const QTransform toPixels(m_scale, 0, 0, m_scale, -m_corner.x() * m_scale, -m_corner.y() * m_scale);
        m_to.image(map(loops), picture, pictureToDevice * toPixels, alpha);
    }
    void pushClip(const Loops& loops) override { m_to.pushClip(map(loops)); }
    void popClip() override { m_to.popClip(); }

private:
    OdGePoint3d map(const OdGePoint3d& p) const
    {
        return {(p.x - m_corner.x()) * m_scale, (p.y - m_corner.y()) * m_scale, p.z};
    }
    OdGePoint3dArray map(std::span<const OdGePoint3d> points) const
    {
        OdGePoint3dArray moved;
        for (const OdGePoint3d& p : points)
            moved.push_back(map(p));
        return moved;
    }
    Loops map(const Loops& loops) const
    {
        Loops moved = loops;
        for (OdGePoint3d& p : moved.points)
            p = map(p);
        return moved;
    }
    Canvas& m_to;
    QPointF m_corner;
    double m_scale;
};

/// A hatch drawn as a picture: what it puts down is drawn at the hatch resolution and then placed as one image.
class HatchBitmap {
public:
    HatchBitmap(QSize pageDots, double scale) : m_scale(scale)
    {
        m_size = QSize(std::max(1, int(pageDots.width() * scale)), std::max(1, int(pageDots.height() * scale)));
    }

    /// Kept in page dots, and drawn on `finish`.
    std::vector<std::function<void(Canvas&)>> draws;
    OdGeExtents3d bounds;

    /// The picture over the bounds, and its place on the page.
    std::optional<std::pair<QImage, QRectF>> finish() const
    {
        if (!bounds.isValid())
            return {};
        const QRectF dots =
            QRectF(QPointF(bounds.min.x, bounds.min.y), QPointF(bounds.max.x, bounds.max.y)).adjusted(-1, -1, 1, 1);
        const QSize pixels(std::max(1, int(std::ceil(dots.width() * m_scale))),
                           std::max(1, int(std::ceil(dots.height() * m_scale))));
        // A hatch larger than a sheet of paper is not worth more pixels than the sheet.
        if (qint64(pixels.width()) * pixels.height() > qint64(m_size.width() + 1) * (m_size.height() + 1) * 2)
            return {};
        QImage picture(pixels, QImage::Format_RGB32);
        picture.fill(Qt::white);
        SoftwareRasterizer rasterizer;
        RasterCanvas canvas(rasterizer, std::move(picture));
        ShiftedCanvas shifted(canvas, dots.topLeft(), m_scale);
        for (const auto& draw : draws)
            draw(shifted);
        return std::pair{canvas.finish(), dots};
    }

private:
    QSize m_size;
    double m_scale;
};

/// A view that hides by depth, drawn as pictures: what it puts down is kept in page dots, and drawn with a depth
/// buffer at the picture resolution, in one piece or piece by piece.
class ViewPicture {
public:
    ViewPicture(const QRectF& dots, double scale, PdfShadedPieces pieces, bool isTransparent)
        : m_dots(dots), m_scale(scale), m_pieces(pieces), m_isTransparent(isTransparent)
    {
        // One picture holds at most this many pixels; pieces let the picture be finer, up to a limit of its own.
        const double most = pieces == PdfShadedPieces::Single ? 16e6 : 256e6;
        const double pixels = dots.width() * dots.height() * scale * scale;
        if (pixels > most)
            m_scale *= std::sqrt(most / pixels);
    }

    std::vector<std::function<void(Canvas&)>> draws;

    /// The pieces, and their places on the page in dots.
    std::vector<std::pair<QImage, QRectF>> finish() const
    {
        const QSize whole(std::max(1, int(std::ceil(m_dots.width() * m_scale))),
                          std::max(1, int(std::ceil(m_dots.height() * m_scale))));
        QSize piece = whole;
        if (m_pieces == PdfShadedPieces::Tiles)
            piece = QSize(std::min(whole.width(), kTile), std::min(whole.height(), kTile));
        else if (m_pieces == PdfShadedPieces::Stripes)
            piece.setHeight(std::clamp(kStripePixels / whole.width(), 1, whole.height()));
        std::vector<std::pair<QImage, QRectF>> pictures;
        for (int top = 0; top < whole.height(); top += piece.height()) {
            for (int left = 0; left < whole.width(); left += piece.width()) {
                const QRect pixels = QRect(QPoint(left, top), piece) & QRect(QPoint(), whole);
                const QRectF onPage(m_dots.topLeft() + QPointF(pixels.topLeft()) / m_scale,
                                    QSizeF(pixels.size()) / m_scale);
                pictures.emplace_back(draw(pixels.size(), onPage.topLeft()), onPage);
            }
        }
        return pictures;
    }

private:
    static constexpr int kTile = 1024;
    static constexpr int kStripePixels = 4 << 20;

    QImage drawOn(QSize pixels, QPointF corner, QRgb background) const
    {
        SoftwareRasterizer rasterizer;
        RasterCanvas canvas(rasterizer, QImage(pixels, QImage::Format_RGB32), background);
        canvas.beginView(QRectF(QPointF(), QSizeF(pixels)), true);
        ShiftedCanvas shifted(canvas, corner, m_scale);
        for (const auto& draw : draws)
            draw(shifted);
        return canvas.finish();
    }

    /// Without a background, the piece is drawn on white and on black: what differs between the two is how much of
    /// the background shows through.
    QImage draw(QSize pixels, QPointF corner) const
    {
        const QImage onWhite = drawOn(pixels, corner, qRgb(255, 255, 255));
        if (!m_isTransparent)
            return onWhite;
        const QImage onBlack = drawOn(pixels, corner, qRgb(0, 0, 0));
        QImage result(pixels, QImage::Format_ARGB32);
        for (int y = 0; y < pixels.height(); ++y) {
            const auto* white = reinterpret_cast<const QRgb*>(onWhite.constScanLine(y));
            const auto* black = reinterpret_cast<const QRgb*>(onBlack.constScanLine(y));
            auto* out = reinterpret_cast<QRgb*>(result.scanLine(y));
            for (int x = 0; x < pixels.width(); ++x) {
                const int shown = std::clamp(255 - (qGreen(white[x]) - qGreen(black[x])), 0, 255);
                const auto unmix = [&](int value) { return shown ? std::min(255, value * 255 / shown) : 0; };
                out[x] = qRgba(unmix(qRed(black[x])), unmix(qGreen(black[x])), unmix(qBlue(black[x])), shown);
            }
        }
        return result;
    }

    QRectF m_dots;
    double m_scale;
    PdfShadedPieces m_pieces;
    bool m_isTransparent;
};
