#include "toolkit/controls/CTsComboBoxBold.h"

#include "toolkit/look/Pictures.h"

CTsComboBoxBold::CTsComboBoxBold(QWidget* parent) : QComboBox(parent)
{
    QPixmap blank(iconSize());
    blank.fill(Qt::transparent);
    connect(model(), &QAbstractItemModel::rowsInserted, this, [this, blank](const QModelIndex&, int first, int last) {
        for (int index = first; index <= last; ++index) {
            if (itemIcon(index).isNull())
                setItemIcon(index, blank);
        }
    });
}

void CTsComboBoxBold::SetItemIcon(int index, const QString& iconName)
{
    setItemIcon(index, namedIcon(iconName));
}

void CTsComboBoxBold::SetItemColor(int index, const QColor& color)
{
    setItemIcon(index, colorSwatch(color));
}
