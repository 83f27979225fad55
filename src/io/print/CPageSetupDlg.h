// The page set-up of a layout: device, paper, plot area, offset, scale, orientation, options, shaded viewports and
// plot style table. Every change goes to the layout at once, through the validator; the caller keeps or undoes them.
#pragma once

#include "drawing/database/layouts/OdDbPlotSettings.h"

#include <QDialog>

class OdDbLayout;
class PlotSettingsValidator;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class CPageSetupDlg : public QDialog {
public:
    /// The layout is open for write.
    explicit CPageSetupDlg(OdDbLayout& layout, QWidget* parent = nullptr);

    void accept() override;

private:
    void build();
    void refresh();
    void fillPapers();
    void fillPlotAreas();
    void setDevice(const QString& name);
    void choosePaper(const QString& localName);
    void chooseUnits(int units);
    void choosePlotArea(const QString& text);
    void chooseOrientation();
    void applyOrigin();
    void applyCustomScale();
    QStringList namedViews() const;

    OdDbLayout& m_layout;
    const PlotSettingsValidator& m_validator;
    bool m_isModel;
    /// A set-up without paper, as it came, and the one that the dialog offered in its place: the layout keeps its
    /// own unless something was changed.
    std::optional<std::pair<OdDbPlotSettings::Data, OdDbPlotSettings::Data>> m_withoutPaper;

    QComboBox* m_device;
    QPushButton* m_addMedia;
    QComboBox* m_paper;
    QComboBox* m_area;
    QComboBox* m_view;
    QPushButton* m_window;
    QCheckBox* m_centred;
    QLineEdit* m_originX;
    QLineEdit* m_originY;
    QLabel* m_originUnitX;
    QLabel* m_originUnitY;
    QCheckBox* m_fit;
    QComboBox* m_scale;
    QLineEdit* m_numerator;
    QLineEdit* m_denominator;
    QComboBox* m_units;
    QLabel* m_denominatorUnit;
    QCheckBox* m_scalesLineweights;
    QRadioButton* m_portrait;
    QRadioButton* m_landscape;
    QCheckBox* m_mirrored;
    QCheckBox* m_lineweights;
    QCheckBox* m_plotStyles;
    QCheckBox* m_paperLast;
    QCheckBox* m_hidesPaper;
    QCheckBox* m_transparency;
    QComboBox* m_shade;
    QComboBox* m_quality;
    QLineEdit* m_dpi;
    QComboBox* m_styleTable;
    QPushButton* m_loadTable;
    QCheckBox* m_showStyles;
    std::map<QString, QLineEdit*> m_readOnly;
};
