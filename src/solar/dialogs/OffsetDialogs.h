// The two dialogs that ask for outlines and for the distance by which to offset them. OK remembers the distance.
#pragma once

#include "solar/settings/SolarSettings.h"

#include <QDialog>

class CatalogueCombo;
class ContourPicker;
class CTsCommandCommon;
class OdDbSelectionSet;
class QLineEdit;

class OffsetDialog : public QDialog {
public:
    const OdDbSelectionSet& contours() const;
    /// In millimetres.
    double distance() const;

    void accept() override;

protected:
    OffsetDialog(CTsCommandCommon& command, const QString& title, const SolarSetting<QString>& distance);

    ContourPicker* m_contours;
    QLineEdit* m_distance;

private:
    SolarSetting<QString> m_storedDistance;
};

/// For safety zones, whose types and their distances are listed in "ModeOperatoire.csv".
class CTsSolarSecurityDialog : public OffsetDialog {
public:
    explicit CTsSolarSecurityDialog(CTsCommandCommon& command);

    void accept() override;

private:
    CatalogueCombo* m_type;
};

/// For the margins of roofs.
class CTsSolarToitureDialog : public OffsetDialog {
public:
    explicit CTsSolarToitureDialog(CTsCommandCommon& command);
};
