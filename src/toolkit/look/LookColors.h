// The colours and shapes of the current application look, for the widgets that paint themselves.
#pragma once

#include "toolkit/look/ApplicationLook.h"

#include <QColor>

#include <span>

struct LookColors {
    ApplicationLook look;
    const char* label;
    QRgb window; ///< dialogs and panes
    QRgb bar;    ///< behind the tabs of the ribbon, and the status bar
    QRgb barText;
    QRgb activeTab;
    QRgb activeTabText;
    QRgb ribbonTop; ///< the ribbon fades from this colour to the next
    QRgb ribbonBottom;
    QRgb frame;
    QRgb hover;
    QRgb pressed; ///< also a button that is switched on
    QRgb accent;  ///< selections, and the frame of a button under the mouse
    QRgb progress;
    int cornerRadius;
};

std::span<const LookColors> allLooks();
const LookColors& currentLook();

/// Gives the whole program the style, the palette and the colours of that look.
void applyLook(ApplicationLook look);
