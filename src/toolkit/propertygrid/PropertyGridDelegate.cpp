/*
 * Paints the cells of the property tree and carries values between a row and its editor.
 * createEditor picks a list or an edit box, setEditorData fills it with the value's text, and
 * setModelData hands typed text to PropertyGridItem::enter, which decides whether to take it. A
 * choice from a list reaches enter by a path of its own, once the list has closed.
 */
#include "toolkit/propertygrid/PropertyGridDelegate.h"

#include "toolkit/propertygrid/PropertyGrid.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QHelpEvent>
#include <QLineEdit>
#include <QPainter>
#include <QTimer>
#include <QToolTip>

namespace {

constexpr int kRowPadding = 8;
constexpr QColor kEditBackground{123, 179, 204};
constexpr QColor kReadOnlyText{175, 0, 0};
constexpr QColor kReadOnlyBackground{200, 200, 200};

void setColors(QWidget& editor, const QColor& text, const QColor& background)
{
    QPalette palette = editor.palette();
    palette.setColor(QPalette::Text, text);
    palette.setColor(QPalette::Base, background);
    editor.setPalette(palette);
}

} // namespace

PropertyGridDelegate::PropertyGridDelegate(PropertyGrid& grid, QTreeWidget& tree)
    : QStyledItemDelegate(&tree), m_grid(grid), m_tree(tree)
{}

// The cast is unchecked: the index must be valid, and the tree may hold nothing but
// PropertyGridItem rows.
PropertyGridItem& PropertyGridDelegate::itemAt(const QModelIndex& index) const
{
    return *static_cast<PropertyGridItem*>(m_tree.itemFromIndex(index));
}

void PropertyGridDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    const PropertyGridItem& item = itemAt(index);
    const bool isValue = index.column() == PropertyGrid::kValueColumn;
    // A group is bold throughout; a modified value is bold only while the grid marks changes, and
    // its name stays plain.
    option->font.setBold(item.isGroup() || (isValue && item.IsModified() && m_grid.marksModified()));
    option->state &= ~QStyle::State_HasFocus;
    if (item.isGroup())
        option->backgroundBrush = option->palette.alternateBase();
}

void PropertyGridDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyledItemDelegate::paint(painter, option, index);
    painter->setPen(option.palette.color(QPalette::Midlight));
    painter->drawLine(option.rect.bottomLeft(), option.rect.bottomRight());
    painter->drawLine(option.rect.topRight(), option.rect.bottomRight());
}

// The height depends on the font alone, as the tree's uniform row heights need: a font 16 pixels
// high gives rows of 24.
QSize PropertyGridDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    return {QStyledItemDelegate::sizeHint(option, index).width(), option.fontMetrics.height() + kRowPadding};
}

QWidget* PropertyGridDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                            const QModelIndex& index) const
{
    const PropertyGridItem& item = itemAt(index);
    // Null keeps the view from opening an editor on a group.
    if (item.isGroup())
        return nullptr;
    if (!item.options().isEmpty())
        return createList(parent, index);

    QLineEdit* edit = item.createEdit(parent);
    edit->setFrame(false);
    // A read-only value still gets an edit box, so that its text can be selected and copied.
    edit->setReadOnly(!item.allowsEdit());
    if (item.allowsEdit())
        setColors(*edit, Qt::white, kEditBackground);
    else
        setColors(*edit, kReadOnlyText, kReadOnlyBackground);
    return edit;
}

QWidget* PropertyGridDelegate::createList(QWidget* parent, const QModelIndex& index) const
{
    constexpr int kVisibleOptions = 16;
    const PropertyGridItem& item = itemAt(index);
    auto* list = new QComboBox(parent);
    list->setEditable(item.allowsEdit());
    list->setInsertPolicy(QComboBox::NoInsert);
    list->setMaxVisibleItems(kVisibleOptions);
    for (const QString& option : item.options())
        list->addItem(item.optionIcon(option), option);
    list->setIconSize({16, 16});
    QPalette colors;
    colors.setColor(QPalette::Button, kEditBackground);
    list->setPalette(colors);
    list->view()->setMinimumWidth(list->sizeHint().width());

    // A choice may open a dialog or empty the grid, so it is entered once the list is gone.
    auto* self = const_cast<PropertyGridDelegate*>(this);
    // textActivated comes only from the user, so filling the list in setEditorData enters nothing.
    // The persistent index turns invalid if the row is removed before the timer fires, and the
    // choice is then dropped.
    connect(list, &QComboBox::textActivated, self, [self, list, row = QPersistentModelIndex(index)](QString text) {
        emit self->closeEditor(list);
        QTimer::singleShot(0, self, [self, row, text] {
            if (row.isValid())
                self->itemAt(row).enter(text);
        });
    });
    // Opened from the event loop, after the view has placed the editor; with the list as context,
    // the call lapses if the list is gone by then.
    QTimer::singleShot(0, list, &QComboBox::showPopup);
    return list;
}

void PropertyGridDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                                const QModelIndex&) const
{
    editor->setGeometry(option.rect);
}

void PropertyGridDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    if (auto* list = qobject_cast<QComboBox*>(editor)) {
        // A value that is not among the options gives index -1; setEditText still shows it in an
        // editable list and does nothing in another.
        list->setCurrentIndex(list->findText(itemAt(index).valueText()));
        list->setEditText(itemAt(index).valueText());
    } else {
        static_cast<QLineEdit*>(editor)->setText(itemAt(index).valueText());
    }
}

void PropertyGridDelegate::setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex& index) const
{
    const auto* list = qobject_cast<QComboBox*>(editor);
    // A list that takes no typing has no line edit, so nothing is entered here and its choice
    // comes through textActivated alone.
    if (const QLineEdit* edit = list ? list->lineEdit() : static_cast<QLineEdit*>(editor))
        itemAt(index).enter(edit->text());
}

bool PropertyGridDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                                     const QModelIndex& index)
{
    if (event->type() != QEvent::ToolTip || !index.isValid())
        return QStyledItemDelegate::helpEvent(event, view, option, index);
    QStyleOptionViewItem shown = option;
    initStyleOption(&shown, index);
    const QStyle* style = view->style();
    const int margins = 2 * (style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1);
    // The style keeps a margin on both sides of the text. With a focus margin of 2 that makes 2 *
    // (2 + 1) = 6 pixels, so a text area of 100 leaves room for 94.
    const int room = style->subElementRect(QStyle::SE_ItemViewItemText, &shown, view).width() - margins;
    if (!shown.text.isEmpty() && shown.fontMetrics.horizontalAdvance(shown.text) > room)
        QToolTip::showText(event->globalPos(), shown.text, view->viewport(), option.rect);
    else
        QToolTip::hideText();
    return true;
}
