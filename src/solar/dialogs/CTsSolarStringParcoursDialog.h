// The dialog in which the user gathers the modules of a string, by drawing a route across them or by selecting them.
// Those of a route are highlighted while it is open. It writes nothing, and nothing is read from its other controls.
#pragma once

#include "drawing/database/OdDbObjectId.h"

#include <QDialog>

class CTsCommandCommon;

class CTsSolarStringParcoursDialog : public QDialog {
public:
    explicit CTsSolarStringParcoursDialog(CTsCommandCommon& command);
    ~CTsSolarStringParcoursDialog() override;

private:
    void pick(void (CTsSolarStringParcoursDialog::*prompts)());
    void OnPickRoute();
    void SelectModules();
    void showRouteModules();

    CTsCommandCommon& m_command;
    OdDbObjectIdArray m_routeModules;
};
