// Paints the rows of a PropertyGrid and makes their editors: a list for an item with options, else an edit box.
#pragma once

#include <QStyledItemDelegate>

class PropertyGrid;
class PropertyGridItem;
class QTreeWidget;

class PropertyGridDelegate : public QStyledItemDelegate {
public:
    PropertyGridDelegate(PropertyGrid& grid, QTreeWidget& tree);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

    /// A name or value that its column cuts short is shown whole as a tip.
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;

private:
    PropertyGridItem& itemAt(const QModelIndex& index) const;
    QWidget* createList(QWidget* parent, const QModelIndex& index) const;

    PropertyGrid& m_grid;
    QTreeWidget& m_tree;
};
