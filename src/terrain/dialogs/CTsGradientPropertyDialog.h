// Edits the gradient of the elevation colours and the range that it spans, and keeps gradients as presets.
#pragma once

#include "terrain/ElevationColors.h"

#include <QDialog>

class ColorButton;
class CTsGradientCtrl;
class CTsNumEdit;
class QCheckBox;
class QComboBox;

class CTsGradientPropertyDialog : public QDialog {
public:
    CTsGradientPropertyDialog(const ElevationColorSettings& settings, QWidget* parent);

    ElevationColorSettings settings() const;

private:
    void createControls();
    void connectControls();
    void showSelectedPeg();
    void moveSelectedPeg();
    void setSelectedColour(const QColor& color);
    void OnPercent();
    void OnSave();
    void OnPresetSelected();

    CTsGradientCtrl* m_editor = nullptr;
    QComboBox* m_presets = nullptr;
    QComboBox* m_method = nullptr;
    QCheckBox* m_isPercent = nullptr;
    CTsNumEdit* m_minimum = nullptr;
    CTsNumEdit* m_maximum = nullptr;
    /// The selected peg's position, or out of percent mode the value that it stands for.
    CTsNumEdit* m_place = nullptr;
    ColorButton* m_colour = nullptr;
    bool m_isShowingPeg = false;
};
