// Shows a picture, scaled and placed in one of several ways.
#pragma once

#include <QPixmap>
#include <QWidget>

class CWndImage : public QWidget {
public:
    enum class DisplayMode { Zoomed = 1, Unscaled, Stretched, FitWidth, FitHeight, FitInside, Cover, Tiled };

    using QWidget::QWidget;

    void SetBitmap(const QPixmap& picture);
    const QPixmap& bitmap() const { return m_picture; }

    /// One of resources/pictures. False when there is none of that name.
    bool LoadBitmap(const QString& name);

    /// A number that names no mode gives Unscaled.
    void SetDisplayMode(DisplayMode mode);
    void SetAlignment(Qt::Alignment alignment);

    /// Where the picture is drawn.
    QRect destination() const;

    QSize sizeHint() const override { return m_picture.deviceIndependentSize().toSize(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QSizeF scaledSize() const;

    QPixmap m_picture;
    DisplayMode m_mode = DisplayMode::Unscaled;
    Qt::Alignment m_alignment = Qt::AlignLeft | Qt::AlignTop;

    /// That of the last mode that fitted the picture, which Zoomed then keeps.
    mutable double m_zoom = 1;
};
