#include "ui/controls/CTsViewTree.h"

#include "toolkit/controls/TreeRubberBand.h"
#include "toolkit/look/Pictures.h"

#include <QKeyEvent>
#include <QRegularExpression>
#include <QStyledItemDelegate>
#include <QTreeWidgetItemIterator>

#include <algorithm>

namespace {

using CheckState = CTsViewTree::CheckState;

constexpr int kCheckStateRole = Qt::UserRole + 100;

CheckState stateOf(bool isChecked, bool isMarked)
{
    if (isMarked)
        return isChecked ? CheckState::CheckedMarked : CheckState::UncheckedMarked;
    return isChecked ? CheckState::Checked : CheckState::Unchecked;
}

bool marksParent(const QTreeWidgetItem* item)
{
    return CTsViewTree::GetCheckState(item) > CheckState::Unchecked;
}

bool hasMarkingChild(const QTreeWidgetItem* item)
{
    for (int i = 0; i < item->childCount(); ++i) {
        if (marksParent(item->child(i)))
            return true;
    }
    return false;
}

void markAncestors(const QTreeWidgetItem* item)
{
    const bool isMarked = marksParent(item);
    for (QTreeWidgetItem* ancestor = item->parent(); ancestor; ancestor = ancestor->parent()) {
        if (!isMarked && hasMarkingChild(ancestor))
            return;
        if (CTsViewTree::GetCheckState(ancestor) != CheckState::None)
            CTsViewTree::SetCheckState(ancestor, stateOf(CTsViewTree::IsItemChecked(ancestor), isMarked));
    }
}

void deselectDescendants(QTreeWidgetItem* item)
{
    for (int i = 0; i < item->childCount(); ++i) {
        if (item->child(i)->isSelected())
            item->child(i)->setSelected(false);
        deselectDescendants(item->child(i));
    }
}

/// Paints the four kinds of check box over Qt's own.
class CheckBoxDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QRect checkBoxArea(QStyleOptionViewItem option, const QModelIndex& index) const
    {
        initStyleOption(&option, index);
        return option.widget->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, option.widget);
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        static constexpr const char* kIcons[] = {"check-off", "check-on", "check-off-marked", "check-on-marked"};
        QStyledItemDelegate::paint(painter, option, index);
        if (const int state = index.data(kCheckStateRole).toInt())
            namedIcon(kIcons[state - 1]).paint(painter, checkBoxArea(option, index).adjusted(-2, -2, 2, 2));
    }

    bool editorEvent(QEvent*, QAbstractItemModel*, const QStyleOptionViewItem&, const QModelIndex&) override
    {
        return false;
    }
};

} // namespace

CTsViewTree::CTsViewTree(QWidget* parent) : QTreeWidget(parent), m_band(new TreeRubberBand(*this))
{
    setHeaderHidden(true);
    setUniformRowHeights(true);
    setSelectionMode(ExtendedSelection);
    setItemDelegate(new CheckBoxDelegate(this));
    connect(this, &QTreeWidget::itemCollapsed, this, deselectDescendants);
    connect(model(), &QAbstractItemModel::modelAboutToBeReset, this, [this] {
        m_records.clear();
        m_itemsById.clear();
    });
}

CTsViewTree::~CTsViewTree()
{
    // The base class empties the model after our members have gone.
    model()->disconnect(this);
}

const CTsViewTree::Record& CTsViewTree::recordOf(const QTreeWidgetItem* item) const
{
    static const Record kNone;
    const auto record = m_records.find(item);
    return record == m_records.end() ? kNone : record->second;
}

void CTsViewTree::setRecord(QTreeWidgetItem* item, Record record)
{
    forgetRecord(item);
    if (record.id)
        m_itemsById[record.id] = item;
    m_records[item] = std::move(record);
}

void CTsViewTree::forgetRecord(const QTreeWidgetItem* item)
{
    if (const OdDbObjectId id = recordOf(item).id; FindItem(id) == item)
        m_itemsById.erase(id);
    m_records.erase(item);
}

void CTsViewTree::forgetBranch(const QTreeWidgetItem* item)
{
    forgetRecord(item);
    for (int i = 0; i < item->childCount(); ++i)
        forgetBranch(item->child(i));
}

void CTsViewTree::rowsAboutToBeRemoved(const QModelIndex& parent, int first, int last)
{
    const QTreeWidgetItem* owner = parent.isValid() ? itemFromIndex(parent) : invisibleRootItem();
    for (int row = first; row <= last; ++row)
        forgetBranch(owner->child(row));
    QTreeWidget::rowsAboutToBeRemoved(parent, first, last);
}

void CTsViewTree::SetItemObjectId(QTreeWidgetItem* item, OdDbObjectId id, int kind)
{
    setRecord(item, {id, kind});
}

void CTsViewTree::SetItemObject(QTreeWidgetItem* item, OdSmartPtr<const OdRxObject> object, int kind)
{
    setRecord(item, {{}, kind, std::move(object)});
}

OdDbObjectId CTsViewTree::GetItemObjectId(const QTreeWidgetItem* item) const
{
    const OdDbObjectId id = recordOf(item).id;
    return id.isValid() ? id : OdDbObjectId();
}

OdSmartPtr<const OdRxObject> CTsViewTree::GetItemObject(const QTreeWidgetItem* item) const
{
    return recordOf(item).object;
}

int CTsViewTree::GetItemKind(const QTreeWidgetItem* item) const
{
    return recordOf(item).kind;
}

QTreeWidgetItem* CTsViewTree::FindItem(OdDbObjectId id) const
{
    const auto item = m_itemsById.find(id);
    return item == m_itemsById.end() ? nullptr : item->second;
}

QTreeWidgetItem* CTsViewTree::GetFirstSelectedItem() const
{
    QTreeWidgetItem* first = topLevelItem(0);
    return !first || first->isSelected() ? first : GetNextSelectedItem(first);
}

QTreeWidgetItem* CTsViewTree::GetNextSelectedItem(const QTreeWidgetItem* item) const
{
    QTreeWidgetItem* next = itemBelow(item);
    while (next && !next->isSelected())
        next = itemBelow(next);
    return next;
}

CheckState CTsViewTree::GetCheckState(const QTreeWidgetItem* item)
{
    return CheckState(item->data(0, kCheckStateRole).toInt());
}

bool CTsViewTree::IsItemChecked(const QTreeWidgetItem* item)
{
    const CheckState state = GetCheckState(item);
    return state == CheckState::Checked || state == CheckState::CheckedMarked;
}

void CTsViewTree::SetCheckState(QTreeWidgetItem* item, CheckState state)
{
    item->setData(0, kCheckStateRole, int(state));
    const int shown = IsItemChecked(item) ? Qt::Checked : Qt::Unchecked;
    item->setData(0, Qt::CheckStateRole, state == CheckState::None ? QVariant() : shown);
}

void CTsViewTree::SetCheck(QTreeWidgetItem* item, CheckAction action)
{
    const CheckState state = GetCheckState(item);
    if (state == CheckState::None)
        return;
    bool isChecked = IsItemChecked(item);
    bool isMarked = state > CheckState::Checked;
    if (action == CheckAction::Recompute)
        isMarked = hasMarkingChild(item);
    else
        isChecked = action == CheckAction::Toggle ? !isChecked : action == CheckAction::Check;
    SetCheckState(item, stateOf(isChecked, isMarked));
    markAncestors(item);
}

QTreeWidgetItem* CTsViewTree::FindItemText(const QString& text, const Search& search, QTreeWidgetItem* start) const
{
    if (text.isEmpty())
        return nullptr;
    std::vector<QTreeWidgetItem*> items;
    for (QTreeWidgetItemIterator item(const_cast<CTsViewTree*>(this)); *item; ++item)
        items.push_back(*item);
    if (!search.isDownward)
        std::ranges::reverse(items);
    if (const auto origin = std::ranges::find(items, start ? start : currentItem()); origin != items.end())
        std::rotate(items.begin(), origin + 1, items.end());

    const QString literal = QRegularExpression::escape(text);
    const QRegularExpression pattern(search.isWholeWord ? "(?<![\\p{L}_])" + literal + "(?![\\p{L}_])" : literal,
                                     search.isCaseSensitive ? QRegularExpression::NoPatternOption
                                                            : QRegularExpression::CaseInsensitiveOption);
    const auto found = std::ranges::find_if(items, [&](auto* item) { return item->text(0).contains(pattern); });
    return found == items.end() ? nullptr : *found;
}

CTsViewTree::Hit CTsViewTree::hitAt(const QPoint& position) const
{
    const QModelIndex index = indexAt(position);
    if (!index.isValid())
        return Hit::Elsewhere;
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    option.rect = visualRect(index);
    const int x = position.x() - option.rect.left();
    if (x < 0)
        return x >= -indentation() && model()->hasChildren(index) ? Hit::Branch : Hit::Elsewhere;

    const auto* delegate = static_cast<CheckBoxDelegate*>(itemDelegate());
    if (index.data(kCheckStateRole).toInt() && position.x() <= delegate->checkBoxArea(option, index).right())
        return Hit::CheckBox;
    return x < delegate->sizeHint(option, index).width() ? Hit::Label : Hit::Elsewhere;
}

void CTsViewTree::toggleChecks(QTreeWidgetItem* clicked)
{
    SetCheck(clicked, CheckAction::Toggle);
    if (clicked->isSelected()) {
        for (QTreeWidgetItem* item : selectedItems())
            SetCheck(item, IsItemChecked(clicked) ? CheckAction::Check : CheckAction::Uncheck);
    }
    emit checkChanged();
}

void CTsViewTree::mousePressEvent(QMouseEvent* event)
{
    m_pressed = event->button() == Qt::LeftButton ? hitAt(event->pos()) : Hit::Branch;
    if (m_pressed == Hit::CheckBox)
        toggleChecks(itemAt(event->pos()));
    else if (m_pressed == Hit::Elsewhere && selectionMode() == ExtendedSelection)
        m_band->begin(event->pos(), event->modifiers());
    else
        QTreeWidget::mousePressEvent(event);
}

void CTsViewTree::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (hitAt(event->pos()) == Hit::CheckBox)
        mousePressEvent(event);
    else
        QTreeWidget::mouseDoubleClickEvent(event);
}

void CTsViewTree::mouseMoveEvent(QMouseEvent* event)
{
    if (m_band->isActive())
        m_band->moveTo(event->pos());
    else if (event->buttons() == Qt::NoButton || m_pressed == Hit::Label)
        QTreeWidget::mouseMoveEvent(event);
}

void CTsViewTree::mouseReleaseEvent(QMouseEvent* event)
{
    const bool hasSelected = m_band->isActive() || m_pressed == Hit::Label;
    if (m_band->isActive())
        m_band->end();
    else if (m_pressed != Hit::CheckBox)
        QTreeWidget::mouseReleaseEvent(event);
    if (hasSelected)
        emit selectionClicked();
}

void CTsViewTree::keyPressEvent(QKeyEvent* event)
{
    if (event->key() != Qt::Key_Escape || !m_band->isActive())
        return QTreeWidget::keyPressEvent(event);
    m_band->end();
    clearSelection();
    emit selectionClicked();
}
