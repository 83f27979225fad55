// The table of the modules that are part of the program. This folder is the only one that knows them all.
#pragma once

/// Hands the table to the drawing layer, which can then load each module by its name.
void registerModuleTable();
