#include "toolkit/propertygrid/PropertyGrid.h"

#include "toolkit/propertygrid/PropertyGridDelegate.h"

#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

/// The rows. The column of names is as wide as the longest name, within reason, until the user drags the line between
/// the columns: anywhere along the rows, since the titles are often hidden. From then on it keeps the user's share of
/// the width, whatever rows come.
class PropertyTree : public QTreeWidget {
public:
    explicit PropertyTree(QWidget* parent) : QTreeWidget(parent) { viewport()->setMouseTracking(true); }

    QSize sizeHint() const override { return {332, 360}; }

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        QTreeWidget::resizeEvent(event);
        placeDivider();
    }

    void rowsInserted(const QModelIndex& parent, int first, int last) override
    {
        QTreeWidget::rowsInserted(parent, first, last);
        // Only the new rows are measured: a grid may be filled a few rows at a time.
        for (int row = first; row <= last; ++row)
            measure(*itemFromIndex(model()->index(row, 0, parent)));
        placeDivider();
    }

    void rowsAboutToBeRemoved(const QModelIndex& parent, int first, int last) override
    {
        QTreeWidget::rowsAboutToBeRemoved(parent, first, last);
        m_longestName.reset();
    }

    void reset() override
    {
        QTreeWidget::reset();
        m_longestName.reset();
    }

    void mousePressEvent(QMouseEvent* event) override
    {
        if (event->button() == Qt::LeftButton && isOnDivider(event->position().x())) {
            m_isDragging = true;
            return;
        }
        QTreeWidget::mousePressEvent(event);
    }

    void mouseMoveEvent(QMouseEvent* event) override
    {
        if (m_isDragging) {
            m_chosenShare = std::clamp(event->position().x() / viewport()->width(), kLeastShare, 1 - kLeastShare);
            placeDivider();
            return;
        }
        if (event->buttons() == Qt::NoButton && isOnDivider(event->position().x()))
            viewport()->setCursor(Qt::SplitHCursor);
        else
            viewport()->unsetCursor();
        QTreeWidget::mouseMoveEvent(event);
    }

    void mouseReleaseEvent(QMouseEvent* event) override
    {
        if (!std::exchange(m_isDragging, false))
            QTreeWidget::mouseReleaseEvent(event);
    }

    void mouseDoubleClickEvent(QMouseEvent* event) override
    {
        // The second click of a quick drag is no request to edit the value.
        if (!isOnDivider(event->position().x()))
            QTreeWidget::mouseDoubleClickEvent(event);
    }

private:
    /// Neither column is narrower than this share of the width, so that a value always shows its first characters.
    static constexpr double kLeastShare = 0.2;
    /// Long names leave the values this share of the width.
    static constexpr double kValueShare = 0.4;
    /// How near the line a press takes it, in pixels.
    static constexpr int kGrip = 3;

    bool isOnDivider(double x) const { return std::abs(x - columnWidth(0)) <= kGrip; }

    void measure(QTreeWidgetItem& item)
    {
        if (!m_longestName)
            return;
        int depth = 1;
        for (const QTreeWidgetItem* parent = item.parent(); parent; parent = parent->parent())
            ++depth;
        const auto& row = static_cast<const PropertyGridItem&>(item);
        if (!row.isGroup()) {
            // The delegate keeps a margin on either side of the text.
            const int margins = 2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1) + kGrip;
            const int width = depth * indentation() + fontMetrics().horizontalAdvance(row.name()) + margins;
            m_longestName = std::max(*m_longestName, width);
        }
        for (int i = 0; i < item.childCount(); ++i)
            measure(*item.child(i));
    }

    void placeDivider()
    {
        const int width = viewport()->width();
        if (width <= 0)
            return;
        if (!m_longestName) {
            m_longestName = 0;
            for (int i = 0; i < topLevelItemCount(); ++i)
                measure(*topLevelItem(i));
        }
        const double share =
            m_chosenShare ? *m_chosenShare : std::clamp(double(*m_longestName) / width, kLeastShare, 1 - kValueShare);
        setColumnWidth(0, qRound(share * width));
    }

    /// Of the rows shown; none once some were removed, until they are measured again.
    std::optional<int> m_longestName = 0;
    std::optional<double> m_chosenShare;
    bool m_isDragging = false;
};

} // namespace

PropertyGrid::PropertyGrid(QWidget* parent)
    : QWidget(parent), m_tree(new PropertyTree(this)), m_description(new QLabel(this))
{
    m_tree->setHeaderLabels({"Property", "Value"});
    m_tree->header()->setSectionsMovable(false);
    m_tree->setUniformRowHeights(true);
    m_tree->setIndentation(14);
    m_tree->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_tree->setItemDelegate(new PropertyGridDelegate(*this, *m_tree));
    setFocusProxy(m_tree);

    const auto edit = [this](QTreeWidgetItem* item) { m_tree->editItem(item, kValueColumn); };
    connect(m_tree, &QTreeWidget::itemActivated, this, edit);
    connect(m_tree, &QTreeWidget::itemClicked, this, [edit](QTreeWidgetItem* item, int column) {
        if (column == kValueColumn)
            edit(item);
    });
    connect(m_tree, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* item) { showDescription(static_cast<PropertyGridItem*>(item)); });

    m_description->setTextFormat(Qt::RichText);
    m_description->setWordWrap(true);
    m_description->setAlignment(Qt::AlignTop);
    m_description->setMargin(6);
    m_description->setFixedHeight(4 * fontMetrics().lineSpacing());
    m_description->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    m_description->hide();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->setSpacing(0);
    layout->addWidget(m_tree);
    layout->addWidget(m_description);
}

PropertyGridItem& PropertyGrid::AddGroup(const QString& name)
{
    return AddProperty(std::make_unique<PropertyGridItem>(name));
}

PropertyGridItem& PropertyGrid::AddProperty(std::unique_ptr<PropertyGridItem> item)
{
    PropertyGridItem& added = *item;
    m_tree->addTopLevelItem(item.release());
    added.setFirstColumnSpanned(added.isGroup());
    added.setExpanded(true);
    return added;
}

void PropertyGrid::RemoveAll()
{
    m_tree->clear();
    showDescription(nullptr);
}

int PropertyGrid::GetPropertyCount() const
{
    return m_tree->topLevelItemCount();
}

PropertyGridItem& PropertyGrid::GetProperty(int index) const
{
    return *static_cast<PropertyGridItem*>(m_tree->topLevelItem(index));
}

int PropertyGrid::scrollPosition() const
{
    return m_tree->verticalScrollBar()->value();
}

void PropertyGrid::setScrollPosition(int position)
{
    // The rows are laid out later, and until then the scroll bar has no room.
    m_tree->doItemsLayout();
    m_tree->verticalScrollBar()->setValue(position);
}

PropertyGridItem* PropertyGrid::FindItem(const QString& name) const
{
    for (QTreeWidgetItemIterator row(m_tree); *row; ++row) {
        auto* item = static_cast<PropertyGridItem*>(*row);
        if (!item->isGroup() && item->name() == name)
            return item;
    }
    return nullptr;
}

void PropertyGrid::EnableHeaderCtrl(bool enable)
{
    m_tree->setHeaderHidden(!enable);
}

void PropertyGrid::EnableDescriptionArea(bool enable)
{
    m_description->setVisible(enable);
}

void PropertyGrid::showDescription(const PropertyGridItem* item)
{
    m_description->setText(
        item ? "<b>" + item->name().toHtmlEscaped() + "</b><br>" + item->description().toHtmlEscaped() : QString());
}
