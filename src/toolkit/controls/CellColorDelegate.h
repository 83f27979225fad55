// Paints the cells of a list in the colours that a function chooses for them.
#pragma once

#include <QStyledItemDelegate>

#include <functional>

/// An invalid colour leaves the list's own.
struct CellColors {
    QColor text;
    QColor background;
};

class CellColorDelegate : public QStyledItemDelegate {
public:
    using Chooser = std::function<CellColors(const QModelIndex&)>;

    CellColorDelegate(Chooser chooser, QObject* parent) : QStyledItemDelegate(parent), m_choose(std::move(chooser)) {}

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        const CellColors colors = m_choose(index);
        if (colors.text.isValid())
            option->palette.setColor(QPalette::Text, colors.text);
        if (colors.background.isValid())
            option->backgroundBrush = colors.background;
    }

private:
    Chooser m_choose;
};
