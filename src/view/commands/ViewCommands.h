// The command ids that a view handles. Most only send a fixed command line; those are the tables of the source file.
#pragma once

class CTessarIVView;

/// All of them, those of the other files in this folder too.
void addViewCommands(CTessarIVView& view);
