// The dialogs in which the user picks a layer's lineweight or transparency from a list.
#pragma once

#include "drawing/database/traits/OdCmColor.h"

#include <QDialog>

#include <optional>

class QLabel;
class QListWidget;

/// "Default", "Block", "Layer" or "0.25 mm".
QString FormatLineWeight(OdDb::LineWeight weight);

/// To the nearest ten.
int roundedPercent(OdCmTransparency transparency);

/// A list of numbers under their texts. A double click is OK.
class LayerValueDialog : public QDialog {
protected:
    LayerValueDialog(const QString& title, const QString& note, QWidget* parent);

    void addValue(const QString& text, int value, bool isSelected);

    /// Nothing while no entry is selected.
    std::optional<int> selectedValue() const;

private:
    QListWidget* m_list;
};

class CLayerPropertiesLineWeightDlg : public LayerValueDialog {
public:
    CLayerPropertiesLineWeightDlg(OdDb::LineWeight present, QWidget* parent);

    std::optional<OdDb::LineWeight> chosen() const;
};

class CLayerPropTransparencyDlg : public LayerValueDialog {
public:
    CLayerPropTransparencyDlg(OdCmTransparency present, QWidget* parent);

    std::optional<OdCmTransparency> chosen() const;
};
