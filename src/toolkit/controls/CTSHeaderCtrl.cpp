#include "toolkit/controls/CTSHeaderCtrl.h"

#include <QDataStream>

CTSHeaderCtrl::CTSHeaderCtrl(QWidget* parent) : QHeaderView(Qt::Horizontal, parent)
{
    setSectionsClickable(true);
    setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

void CTSHeaderCtrl::SetSortArrow(int column, bool ascending)
{
    m_sortColumn = column;
    m_isAscending = ascending;
    viewport()->update();
}

void CTSHeaderCtrl::initStyleOptionForIndex(QStyleOptionHeader* option, int column) const
{
    QHeaderView::initStyleOptionForIndex(option, column);
    const int room = sectionSize(column) - 2 * style()->pixelMetric(QStyle::PM_HeaderMargin, option, this);
    if (fontMetrics().horizontalAdvance(option->text) <= room)
        option->icon = {};
    option->text = option->icon.isNull() ? fontMetrics().elidedText(option->text, Qt::ElideRight, room) : QString();
    option->iconAlignment = Qt::AlignCenter;
    if (column == m_sortColumn)
        option->sortIndicator = m_isAscending ? QStyleOptionHeader::SortUp : QStyleOptionHeader::SortDown;
}

QByteArray CTSHeaderCtrl::saveWidths() const
{
    QByteArray widths;
    QDataStream stream(&widths, QIODevice::WriteOnly);
    stream.setByteOrder(QDataStream::LittleEndian);
    stream << qint32(count());
    for (int column = 0; column < count(); ++column)
        stream << qint32(sectionSize(column));
    return widths;
}

void CTSHeaderCtrl::restoreWidths(const QByteArray& widths)
{
    QDataStream stream(widths);
    stream.setByteOrder(QDataStream::LittleEndian);
    qint32 number = 0;
    stream >> number;
    if (number != count())
        return;
    for (int column = 0; column < count() && !stream.atEnd(); ++column) {
        stream >> number;
        resizeSection(column, number);
    }
}
