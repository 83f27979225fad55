/*
 * Builds a widget for each described element, stacks the widgets in columns of three rows and
 * paints the frame, title and separators around them. An arrange() call sets the button sizes
 * through fillColumns(), derives the panel's size from the column widths and then places the
 * widgets. It also records where the separators fall, which paintEvent() reads later.
 */
#include "toolkit/ribbon/RibbonPanel.h"

#include "toolkit/look/LookColors.h"
#include "toolkit/ribbon/RibbonField.h"

#include <QPainter>

#include <algorithm>

namespace {

using Kind = RibbonElement::Kind;
using Compactness = RibbonPanel::Compactness;

constexpr int kMargin = 3;
constexpr int kRows = 3;
constexpr int kSeparatorWidth = 7;

// A small button loses its label at the first step of compactness, a large one stays large until
// the last. Other kinds are icons at every step.
RibbonButton::Size buttonSize(Kind kind, Compactness compactness)
{
    if (kind == Kind::Large && compactness != Compactness::AllIconsOnly)
        return RibbonButton::Size::Large;
    if (kind == Kind::Small && compactness == Compactness::AsDescribed)
        return RibbonButton::Size::Small;
    return RibbonButton::Size::IconOnly;
}

int titleHeight(const QFontMetrics& metrics)
{
    return metrics.height() + kMargin;
}

int columnWidth(const std::vector<QWidget*>& column)
{
    int width = column.empty() ? kSeparatorWidth : 0;
    for (const QWidget* widget : column)
        width = std::max(width, widget->sizeHint().width());
    return width;
}

} // namespace

RibbonPanel::RibbonPanel(const RibbonPanelLayout& layout, QWidget* parent)
    : QWidget(parent), m_name(layout.name), m_title(layout.name)
{
    for (const RibbonElement& element : layout.elements) {
        auto* action = new RibbonAction(element, this);
        QWidget* widget = nullptr;
        if (element.kind == Kind::Edit || element.kind == Kind::CheckBox)
            widget = new RibbonField(*action, this);
        else if (element.kind != Kind::Separator)
            widget = new RibbonButton(*action, RibbonButton::Size::Large, this);
        // A separator is entered too, with an action but a null widget, since fillColumns() needs
        // it to break the columns.
        m_entries.push_back({action, widget});
    }
}

int RibbonPanel::heightFor(const QFontMetrics& metrics)
{
    // Neither content nor compactness counts here, so panels with the same font are equally high.
    return kRows * RibbonButton::rowHeight(metrics) + titleHeight(metrics) + 2 * kMargin;
}

/// A separator is an empty column.
std::vector<RibbonPanel::Column> RibbonPanel::fillColumns(Compactness compactness)
{
    std::vector<Column> columns;
    int freeRows = 0;
    for (const auto& [action, widget] : m_entries) {
        // A separator claims all three rows, so it gets a column to itself and the next element
        // must open another.
        int rows = widget ? 1 : kRows;
        if (auto* button = qobject_cast<RibbonButton*>(widget)) {
            const RibbonButton::Size size = buttonSize(action->element().kind, compactness);
            // The size must be set before columnWidth() asks for the size hint.
            button->setSize(size);
            rows = size == RibbonButton::Size::Large ? kRows : 1;
        }
        // No row is free at first, so the first element opens a column. Small, small, large, small
        // gives three columns: two small ones leave 1 row, the large one needs 3 and opens the
        // second, and the last finds 0 left.
        if (rows > freeRows) {
            columns.emplace_back();
            freeRows = kRows;
        }
        freeRows -= rows;
        if (widget)
            columns.back().push_back(widget);
    }
    return columns;
}

void RibbonPanel::arrange(Compactness compactness)
{
    const std::vector<Column> columns = fillColumns(compactness);
    int contentWidth = 0;
    for (const Column& column : columns)
        contentWidth += columnWidth(column);
    // At the last step the title no longer holds the panel open; paintEvent() cuts it short
    // instead.
    const int titleWidth = compactness == Compactness::AllIconsOnly ? 0 : fontMetrics().horizontalAdvance(m_title);
    // With content of 60 and a title of 80 the width is max(60, 86) + 6 = 92, and the columns then
    // start at (92 - 60) / 2 = 16.
    resize(std::max(contentWidth, titleWidth + 2 * kMargin) + 2 * kMargin, heightFor(fontMetrics()));

    const int rowHeight = RibbonButton::rowHeight(fontMetrics());
    m_separatorPositions.clear();
    int x = (width() - contentWidth) / 2;
    for (const Column& column : columns) {
        const int width = columnWidth(column);
        if (column.empty())
            m_separatorPositions.push_back(x + width / 2);
        int y = kMargin;
        for (QWidget* widget : column) {
            const bool isButton = qobject_cast<RibbonButton*>(widget);
            widget->setGeometry({QPoint(x, y), isButton ? widget->sizeHint() : QSize(width, rowHeight)});
            y += rowHeight;
        }
        x += width;
    }
    // The separators may have moved although the size stayed the same, and then the resize alone
    // would not repaint.
    update();
}

void RibbonPanel::paintEvent(QPaintEvent*)
{
    const LookColors& look = currentLook();
    const QRect title = rect().adjusted(1, height() - titleHeight(fontMetrics()) - 1, -1, -1);
    QPainter painter(this);
    QColor band(look.frame);
    band.setAlphaF(0.3f);
    painter.fillRect(title, band);
    for (const int x : m_separatorPositions)
        painter.fillRect(x, 2 * kMargin, 1, title.top() - 4 * kMargin, look.frame);

    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(title, Qt::AlignCenter, fontMetrics().elidedText(m_title, Qt::ElideRight, title.width()));
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(look.frame);
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), look.cornerRadius, look.cornerRadius);
}
