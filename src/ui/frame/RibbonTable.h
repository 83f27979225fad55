// What the ribbon holds: every category, panel and element, with its French texts, its icon and its command.
#pragma once

#include "toolkit/ribbon/RibbonLayout.h"

struct Edition;

/// Without the categories of the workbenches that the edition lacks.
RibbonLayout ribbonLayout(const Edition& edition);

/// The buttons of the status bar.
std::vector<RibbonElement> statusBarLayout();
