// The console pane of the main window.
#pragma once

#include "app/console/CCommandPrompt.h"

#include <QDockWidget>

class CConsoleDock : public QDockWidget {
public:
    CConsoleDock() { setWidget(m_prompt); }

    CCommandPrompt& prompt() const { return *m_prompt; }

private:
    CCommandPrompt* m_prompt = new CCommandPrompt;
};
