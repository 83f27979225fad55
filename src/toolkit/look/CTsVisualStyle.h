// The program's own widget style: one of Qt's, with bars, menus, tabs, headers, scroll bars and pane titles painted
// flat in the colours of the current look.
#pragma once

#include <QProxyStyle>

class CTsVisualStyle : public QProxyStyle {
public:
    /// A menu with this property shows icons of that many pixels.
    static constexpr char kIconSizeProperty[] = "menuIconSize";

    explicit CTsVisualStyle(const QString& baseStyle) : QProxyStyle(baseStyle) {}

    /// The background of a button that is under the mouse, or pressed or switched on.
    static void drawHighlight(QPainter& painter, const QRect& area, bool isPressed);

    /// The triangle that announces a menu.
    static void drawDropArrow(QPainter& painter, const QPointF& centre, const QColor& color);

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override;
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override;
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* result) const override;
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                           const QWidget* widget) const override;
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const override;
    QPixmap generatedIconPixmap(QIcon::Mode mode, const QPixmap& pixmap, const QStyleOption* option) const override;
};
