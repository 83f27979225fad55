// The commands of the layout tabs' menu, and the switch between a sheet and its floating viewport.
#pragma once

class CTessarIVView;

void addLayoutCommands(CTessarIVView& view);
