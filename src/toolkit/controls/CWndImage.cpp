#include "toolkit/controls/CWndImage.h"

#include "toolkit/look/Pictures.h"

#include <QPainter>
#include <QStyle>

#include <algorithm>

void CWndImage::SetBitmap(const QPixmap& picture)
{
    m_picture = picture;
    update();
}

bool CWndImage::LoadBitmap(const QString& name)
{
    SetBitmap(namedPicture(name));
    return !m_picture.isNull();
}

void CWndImage::SetDisplayMode(DisplayMode mode)
{
    m_mode = mode < DisplayMode::Zoomed || mode > DisplayMode::Tiled ? DisplayMode::Unscaled : mode;
    update();
}

void CWndImage::SetAlignment(Qt::Alignment alignment)
{
    m_alignment = alignment;
    update();
}

QSizeF CWndImage::scaledSize() const
{
    const QSizeF natural = m_picture.deviceIndependentSize();
    const double across = width() / natural.width();
    const double down = height() / natural.height();
    switch (m_mode) {
    case DisplayMode::Unscaled:
        return natural;
    case DisplayMode::Stretched:
    case DisplayMode::Tiled:
        return size();
    case DisplayMode::FitWidth:
        m_zoom = across;
        break;
    case DisplayMode::FitHeight:
        m_zoom = down;
        break;
    case DisplayMode::FitInside:
        m_zoom = std::min(across, down);
        break;
    case DisplayMode::Cover:
        m_zoom = std::max(across, down);
        break;
    case DisplayMode::Zoomed:
        break;
    }
    return natural * m_zoom;
}

QRect CWndImage::destination() const
{
    if (m_picture.isNull() || rect().isEmpty())
        return {};
    // Truncated, but a side that was fitted must not lose a pixel to rounding.
    const QSizeF scaled = scaledSize() + QSizeF(1e-6, 1e-6);
    return QStyle::alignedRect(Qt::LeftToRight, m_alignment, {int(scaled.width()), int(scaled.height())}, rect());
}

void CWndImage::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (m_mode == DisplayMode::Tiled)
        painter.drawTiledPixmap(rect(), m_picture);
    else
        painter.drawPixmap(destination(), m_picture);
}
