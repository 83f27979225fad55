// The options. Each change is applied and stored as it is made, so Cancel takes nothing back; OK only adds the
// messages for the settings that need a restart.
#pragma once

#include <QDialog>

class PropertyGrid;

class CTsParametersDialog : public QDialog {
public:
    explicit CTsParametersDialog(QWidget* parent = nullptr);

    void accept() override;

private:
    void addGeneralGroup();
    void addSaveGroup();
    void addIfcGroup();

    PropertyGrid* m_grid;
    const int m_languageAtOpening;
    const int m_driverAtOpening;
};
