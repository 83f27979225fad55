/*
 * Qt calls the overridden methods for each part of a widget; the parts handled here are painted
 * from the option's palette and the colours of currentLook, and the rest go on to the base style.
 * The look is read anew at each painting and not stored. drawPrimitive and drawComplexControl
 * share the static painters, which need no style object. Sizes and hints are adjusted as well, and
 * generatedIconPixmap makes the icons of disabled commands.
 */
#include "toolkit/look/CTsVisualStyle.h"

#include "toolkit/look/LookColors.h"
#include "toolkit/look/Pictures.h"

#include <QPainter>
#include <QStyleOption>
#include <QWidget>

namespace {

constexpr QRgb kSeparatorGrey = 0xc8c8c8;

void drawToolBarSeparator(QPainter& painter, const QStyleOption& option)
{
    constexpr int kInset = 3;
    const QRect& area = option.rect;
    // The state tells the direction of the bar, so a horizontal one gets an upright line: in an
    // area 24 high it is 18 long, with 3 free at each end.
    if (option.state & QStyle::State_Horizontal)
        painter.fillRect(area.center().x(), area.top() + kInset, 1, area.height() - 2 * kInset, kSeparatorGrey);
    else
        painter.fillRect(area.left() + kInset, area.center().y(), area.width() - 2 * kInset, 1, kSeparatorGrey);
}

/// Fills the area and rules its bottom and right edges.
void drawCell(QPainter& painter, const QRect& area, const QBrush& fill)
{
    painter.fillRect(area, currentLook().frame);
    // Leaves the last column and row in the frame colour: of 100 by 20 pixels the fill covers 99
    // by 19. Cells side by side are thus parted by one line, not two.
    painter.fillRect(area.adjusted(0, 0, -1, -1), fill);
}

void drawTab(QPainter& painter, const QStyleOptionTab& tab)
{
    constexpr int kMarkHeight = 2;
    const bool isSelected = tab.state & QStyle::State_Selected;
    const QBrush idle = tab.state & QStyle::State_MouseOver ? QColor(currentLook().hover) : tab.palette.alternateBase();
    drawCell(painter, tab.rect, isSelected ? tab.palette.base() : idle);
    if (isSelected) {
        // QRect::bottom is the last row inside: for a tab at 0 that is 24 high it is 23, so the
        // mark covers rows 22 and 23, the rule of drawCell included.
        painter.fillRect(tab.rect.x(), tab.rect.bottom() + 1 - kMarkHeight, tab.rect.width(), kMarkHeight,
                         currentLook().accent);
    }
}

void drawPaneTitle(QPainter& painter, const QStyleOptionDockWidget& title, const QIcon& icon, const QRect& textArea)
{
    constexpr int kIconSize = 16;
    constexpr int kGap = 5;
    painter.fillRect(title.rect, title.palette.alternateBase());
    painter.setPen(title.palette.color(QPalette::WindowText));
    icon.paint(&painter, textArea.x(), textArea.center().y() - kIconSize / 2, kIconSize, kIconSize);
    const QRect area = textArea.adjusted(kIconSize + kGap, 0, 0, 0);
    painter.drawText(area, Qt::AlignVCenter, title.fontMetrics.elidedText(title.title, Qt::ElideRight, area.width()));
}

} // namespace

void CTsVisualStyle::drawHighlight(QPainter& painter, const QRect& area, bool isPressed)
{
    const LookColors& look = currentLook();
    QColor edge(look.accent);
    edge.setAlphaF(isPressed ? 0.7f : 0.4f);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(edge);
    painter.setBrush(QColor(isPressed ? look.pressed : look.hover));
    // Half a pixel inwards puts the one-pixel edge on pixel centres, where antialiasing does not
    // smear it over two rows: an area 20 wide is outlined from 0.5 to 19.5.
    painter.drawRoundedRect(QRectF(area).adjusted(0.5, 0.5, -0.5, -0.5), look.cornerRadius, look.cornerRadius);
    painter.restore();
}

void CTsVisualStyle::drawDropArrow(QPainter& painter, const QPointF& centre, const QColor& color)
{
    // Points down and lies evenly about the centre, 7 wide and 4 high, so that the scroll bar can
    // turn it in place.
    const QPointF corners[] = {centre + QPointF(-3.5, -2), centre + QPointF(3.5, -2), centre + QPointF(0, 2)};
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    painter.drawPolygon(corners, std::size(corners));
    painter.restore();
}

void CTsVisualStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                   const QWidget* widget) const
{
    switch (element) {
    case PE_PanelMenu:
        painter->fillRect(option->rect, currentLook().frame);
        painter->fillRect(option->rect.adjusted(1, 1, -1, -1), option->palette.base());
        return;
    case PE_PanelButtonTool:
        if (!(option->state & State_AutoRaise))
            break;
        // Pressed or switched on is enough; otherwise the mouse must be over the button and the
        // button enabled. An idle button gets nothing painted, so the bar shows through.
        if (option->state & (State_Sunken | State_On) || option->state.testFlags(State_MouseOver | State_Enabled))
            drawHighlight(*painter, option->rect, option->state.testAnyFlags(State_Sunken | State_On));
        return;
    case PE_IndicatorToolBarSeparator:
        return drawToolBarSeparator(*painter, *option);
    case PE_IndicatorDockWidgetResizeHandle:
        return painter->fillRect(option->rect, option->palette.midlight());
    case PE_FrameTabBarBase:
        return painter->fillRect(option->rect.x(), option->rect.bottom(), option->rect.width(), 1, currentLook().frame);
    case PE_FrameStatusBarItem:
        return;
    default:
        break;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void CTsVisualStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                                 const QWidget* widget) const
{
    switch (element) {
    case CE_ToolBar:
        return painter->fillRect(option->rect, option->palette.window());
    case CE_HeaderSection:
    case CE_HeaderEmptyArea:
        return drawCell(*painter, option->rect, option->palette.window());
    case CE_TabBarTabShape:
        return drawTab(*painter, *static_cast<const QStyleOptionTab*>(option));
    case CE_DockWidgetTitle:
        return drawPaneTitle(*painter, *static_cast<const QStyleOptionDockWidget*>(option),
                             widget ? widget->windowIcon() : QIcon(),
                             subElementRect(SE_DockWidgetTitleBarText, option, widget));
    case CE_MenuItem:
        if (const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option)) {
            // The option is const, so a copy carries the change. The base style marks the chosen
            // item with Highlight, here the pale pressed colour instead of the accent, on which
            // the palette's white text would be hard to read.
            QStyleOptionMenuItem pale = *item;
            pale.palette.setColor(QPalette::Highlight, currentLook().pressed);
            pale.palette.setColor(QPalette::HighlightedText, Qt::black);
            return QProxyStyle::drawControl(element, &pale, painter, widget);
        }
        break;
    default:
        break;
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}

void CTsVisualStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                                        const QWidget* widget) const
{
    if (control != CC_ScrollBar)
        return QProxyStyle::drawComplexControl(control, option, painter, widget);
    constexpr int kInset = 3;
    const auto areaOf = [&](SubControl part) { return subControlRect(control, option, part, widget); };
    const QColor slider = option->palette.color(QPalette::Window).darker(option->state & State_MouseOver ? 165 : 135);
    painter->fillRect(option->rect, option->palette.alternateBase());
    painter->fillRect(areaOf(SC_ScrollBarSlider).adjusted(kInset, kInset, -kInset, -kInset), slider);

    // drawDropArrow points down, as the lower button of an upright bar needs. Turned by -90
    // degrees it points right, for the far end of a level bar; 180 more gives the opposite button,
    // up or left.
    const int turn = option->state & State_Horizontal ? -90 : 0;
    for (const auto& [part, angle] : {std::pair{SC_ScrollBarAddLine, turn}, {SC_ScrollBarSubLine, turn + 180}}) {
        painter->save();
        painter->translate(QRectF(areaOf(part)).center());
        painter->rotate(angle);
        drawDropArrow(*painter, {}, slider.darker(150));
        painter->restore();
    }
}

int CTsVisualStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const
{
    switch (metric) {
    case PM_SmallIconSize:
        // A widget without the property gives 0, and the base style then decides.
        if (const int size = widget ? widget->property(kIconSizeProperty).toInt() : 0)
            return size;
        break;
    case PM_DockWidgetSeparatorExtent:
    case PM_DockWidgetTitleMargin:
        return 4;
    case PM_TabBarTabOverlap:
        return 0;
    default:
        break;
    }
    return QProxyStyle::pixelMetric(metric, option, widget);
}

int CTsVisualStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                              QStyleHintReturn* result) const
{
    // Combo boxes thus drop a list rather than open a menu over themselves; dialog buttons go
    // without icons, and disabled text without its etched shadow.
    if (hint == SH_ComboBox_Popup || hint == SH_DialogButtonBox_ButtonsHaveIcons || hint == SH_EtchDisabledText)
        return false;
    return QProxyStyle::styleHint(hint, option, widget, result);
}

QSize CTsVisualStyle::sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                                       const QWidget* widget) const
{
    QSize result = QProxyStyle::sizeFromContents(type, option, size, widget);
    const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    // Asks pixelMetric, so that a menu's own icon size counts: icons of 32 make items at least 40
    // high. Separators keep the height of the base style.
    if (type == CT_MenuItem && item && item->menuItemType != QStyleOptionMenuItem::Separator)
        result.setHeight(std::max(result.height(), pixelMetric(PM_SmallIconSize, option, widget) + 8));
    if (type == CT_ItemViewItem)
        result.setHeight(std::max(result.height(), option->fontMetrics.height() + 6));
    return result;
}

QIcon CTsVisualStyle::standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const
{
    switch (icon) {
    case SP_TitleBarCloseButton:
    case SP_DockWidgetCloseButton:
    case SP_TabCloseButton:
        return namedIcon("cross");
    case SP_TitleBarNormalButton:
        return namedIcon("float");
    default:
        return QProxyStyle::standardIcon(icon, option, widget);
    }
}

QPixmap CTsVisualStyle::generatedIconPixmap(QIcon::Mode mode, const QPixmap& pixmap, const QStyleOption*) const
{
    if (mode != QIcon::Disabled)
        return pixmap;
    constexpr double kDisabledOpacity = 0.4;
    // ARGB32 keeps colour and alpha apart, so each can be changed alone, and its four bytes per
    // pixel leave no padding between rows, so one span covers the image. Opaque red, 255 0 0,
    // becomes grey 87 with alpha 102.
    QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    for (QRgb& pixel : std::span(reinterpret_cast<QRgb*>(image.bits()), image.width() * image.height()))
        pixel = qRgba(qGray(pixel), qGray(pixel), qGray(pixel), int(qAlpha(pixel) * kDisabledOpacity));
    return QPixmap::fromImage(image);
}
