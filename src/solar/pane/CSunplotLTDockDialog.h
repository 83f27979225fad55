// What the pane of the photovoltaic settings shows. It has no OK: it stores every change at once, and at its start all
// that it shows, so the commands use what the user sees. It reads the settings only then.
#pragma once

#include <QWidget>

class CSunplotLTDockDialog : public QWidget {
public:
    CSunplotLTDockDialog();
};
