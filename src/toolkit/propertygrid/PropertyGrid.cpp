#include "toolkit/propertygrid/PropertyGrid.h"

#include "toolkit/propertygrid/PropertyGridDelegate.h"

#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>

namespace {

/// Keeps the share of the two columns when its width changes.
class PropertyTree : public QTreeWidget {
public:
    using QTreeWidget::QTreeWidget;

    QSize sizeHint() const override { return {332, 360}; }

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        const double share = m_width > 0 ? double(columnWidth(0)) / m_width : 0.5;
        m_width = viewport()->width();
        setColumnWidth(0, qRound(std::clamp(share, 0.2, 0.8) * m_width));
        QTreeWidget::resizeEvent(event);
    }

private:
    int m_width = 0;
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
