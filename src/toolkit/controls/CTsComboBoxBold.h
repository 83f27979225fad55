// A drop-down list whose items can show an icon or a colour swatch before their text. The texts line up whether or
// not an item has a picture.
#pragma once

#include <QComboBox>

class CTsComboBoxBold : public QComboBox {
public:
    explicit CTsComboBoxBold(QWidget* parent = nullptr);

    /// The name is one that namedIcon() knows.
    void SetItemIcon(int index, const QString& iconName);
    void SetItemColor(int index, const QColor& color);
};
