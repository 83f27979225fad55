/*
 * Lays a row of panels out from left to right and paints the strip behind them. A resize, a show
 * or a layout request takes event() to arrange(), which gives the panels their full form again and
 * then shrinks them until placePanels() reports a width that fits. A changed action posts a layout
 * request, so a new label takes the same path.
 */
#include "toolkit/ribbon/RibbonCategory.h"

#include "toolkit/look/LookColors.h"
#include "toolkit/ribbon/RibbonPanel.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPainter>

namespace {
constexpr int kGap = 3;
}

RibbonCategory::RibbonCategory(const RibbonCategoryLayout& layout, QWidget* parent)
    : QWidget(parent), m_name(layout.name)
{
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    for (const RibbonPanelLayout& panel : layout.panels)
        m_panels.push_back(new RibbonPanel(panel, this));

    // A new label may need another width. Qt folds these requests into one.
    for (const RibbonAction* action : findChildren<RibbonAction*>()) {
        connect(action, &QAction::changed, this,
                [this] { QCoreApplication::postEvent(this, new QEvent(QEvent::LayoutRequest)); });
    }
}

QSize RibbonCategory::sizeHint() const
{
    // The 2 is for the frame lines that paintEvent() leaves free, one above and one below the
    // gradient.
    return {0, RibbonPanel::heightFor(fontMetrics()) + 2 * kGap + 2};
}

bool RibbonCategory::event(QEvent* event)
{
    const QEvent::Type type = event->type();
    // A hidden category is not arranged; its show event makes up for that.
    if (isVisible() && (type == QEvent::Resize || type == QEvent::Show || type == QEvent::LayoutRequest))
        arrange();
    return QWidget::event(event);
}

void RibbonCategory::arrange()
{
    using enum RibbonPanel::Compactness;
    // Starting again from the full form lets panels grow back when the window widens.
    for (RibbonPanel* panel : m_panels)
        panel->arrange(AsDescribed);

    // The panels on the right are the less used, so they give way first.
    for (const auto compactness : {SmallIconsOnly, AllIconsOnly}) {
        for (auto panel = m_panels.rbegin(); panel != m_panels.rend() && placePanels() > width(); ++panel)
            (*panel)->arrange(compactness);
    }
    // The loop can end just after the leftmost panel shrank, before the others moved up.
    placePanels();
}

/// Returns the width that they take.
int RibbonCategory::placePanels()
{
    int x = kGap;
    for (RibbonPanel* panel : m_panels) {
        panel->move(x, kGap + 1);
        x += panel->width() + kGap;
    }
    return x;
}

void RibbonCategory::paintEvent(QPaintEvent*)
{
    const LookColors& look = currentLook();
    QLinearGradient fill(0, 0, 0, height());
    fill.setStops({{0, look.ribbonTop}, {1, look.ribbonBottom}});
    QPainter painter(this);
    painter.fillRect(rect(), look.frame);
    painter.fillRect(rect().adjusted(0, 1, 0, -1), fill);
}
