/*
 * Paints a ribbon tab, or the application button with its drop arrow when the button is not
 * checkable. The size hint and the painting both depend on isCheckable(), so it has to be set
 * before the tab is measured.
 */
#include "toolkit/ribbon/RibbonTab.h"

#include "toolkit/look/CTsVisualStyle.h"
#include "toolkit/look/LookColors.h"

#include <QPainter>

namespace {
constexpr QSize kPadding{24, 13};
constexpr int kArrowWidth = 10;
} // namespace

RibbonTab::RibbonTab(QWidget* parent) : QAbstractButton(parent)
{
    setFocusPolicy(Qt::NoFocus);
    // Has Qt repaint the tab when the mouse enters or leaves, which the underMouse() test in
    // paintEvent() relies on.
    setAttribute(Qt::WA_Hover);
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
    setMinimumWidth(2 * kPadding.width());
}

QFont RibbonTab::boldFont() const
{
    QFont bold = font();
    bold.setBold(true);
    return bold;
}

QSize RibbonTab::sizeHint() const
{
    // Measured in bold even while unchecked, so that a tab keeps its width when it is chosen and
    // its text turns bold.
    return QFontMetrics(boldFont()).size(0, text()) + kPadding + QSize(isCheckable() ? 0 : kArrowWidth, 0);
}

void RibbonTab::paintEvent(QPaintEvent*)
{
    const LookColors& look = currentLook();
    QPainter painter(this);
    QColor ink(look.barText);
    if (isChecked() || underMouse()) {
        // The lower edge and its corners lie outside the widget, so the tab joins its panels.
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(look.frame);
        painter.setBrush(QColor(isChecked() ? look.activeTab : look.hover));
        painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, height()), look.cornerRadius,
                                look.cornerRadius);
        ink = isChecked() ? QColor(look.activeTabText) : Qt::black;
    }
    QRect textArea = rect();
    if (!isCheckable()) {
        // Keeps the centred text clear of the arrow, in the width that sizeHint() added for it.
        textArea.adjust(0, 0, -kArrowWidth, 0);
        CTsVisualStyle::drawDropArrow(painter, QPointF(width() - kArrowWidth - 2, height() / 2.0 + 1), ink);
    }
    if (isChecked() || !isCheckable())
        painter.setFont(boldFont());
    painter.setPen(ink);
    painter.drawText(textArea, Qt::AlignCenter, painter.fontMetrics().elidedText(text(), Qt::ElideRight, width() - 4));
}
