// Lets the user choose one of the 255 index colours from its palettes, or by typing its name or its number.
#pragma once

#include "ui/controls/CTsStaticPalette.h"

#include <QDialog>

class CTsColorStatic;
class QLabel;
class QLineEdit;

class CTsColorManagerDialog : public QDialog {
public:
    explicit CTsColorManagerDialog(int initialIndex, QWidget* parent = nullptr);

    /// From 1 to 255 once the dialog has been accepted.
    int colorIndex() const { return m_index; }

    void accept() override;

private:
    void createLayout(int initialIndex);
    CTsStaticPalette* createPalette(const CTsStaticPalette::Grid& grid);
    void showHovered(int index);
    void setIndex(int index);
    bool readTypedColor();

    int m_index = 0;
    QLabel* m_hoveredIndex;
    QLabel* m_hoveredRgb;
    QLineEdit* m_typedColor;
    CTsColorStatic* m_newColor;
};
