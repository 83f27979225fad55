// The dialog of a panel layout: the contour, the two points that set the rows, the module and the grid. OK stores all
// but the contour and the points, and checks nothing: the layout refuses what it cannot do.
#pragma once

#include "solar/layout/CTssolarCalepine.h"

#include <QDialog>

#include <array>

class CatalogueCombo;
class ContourPicker;
class CTsCommandCommon;
class QCheckBox;
class QGroupBox;
class QLineEdit;
class QRadioButton;
template <class T>
struct SolarSetting;

class CTsSolarCalepinageDialog : public QDialog {
public:
    explicit CTsSolarCalepinageDialog(CTsCommandCommon& command);

    /// After OK.
    CTssolarCalepine layoutToRun() const;

    void accept() override;

private:
    struct ShownPoint {
        OdGePoint3d point;
        std::array<QLineEdit*, 3> edits{};

        void set(const OdGePoint3d& value);
    };

    QLineEdit* storedEdit(const SolarSetting<double>& setting, const char* wholeSuffix);
    QGroupBox* pointGroup(const QString& title, const QString& name, ShownPoint& shown,
                          void (CTsSolarCalepinageDialog::*pick)());
    QGroupBox* moduleGroup();
    QGroupBox* orientationGroup();
    QGroupBox* islandGroup();
    void OnPickBasePoint();
    void OnPickSecondPoint();

    CTsCommandCommon& m_command;
    ShownPoint m_base;
    ShownPoint m_second;
    /// Whether a second point has been picked, now or in an earlier layout.
    bool m_isAngle;

    ContourPicker* m_contour;
    QCheckBox* m_isCentre;
    QLineEdit* m_tilt;
    QLineEdit* m_label;
    CatalogueCombo* m_type = nullptr;
    QLineEdit* m_longueur = nullptr;
    QLineEdit* m_largeur = nullptr;
    QRadioButton* m_isPortrait = nullptr;
    QCheckBox* m_isIlotage = nullptr;
    std::vector<std::pair<const SolarSetting<double>*, QLineEdit*>> m_numbers;
};
