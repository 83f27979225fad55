// What follows an IFC import: the names of the blocks are repaired and, as the options say, their references are
// spread over layers and exploded.
#pragma once

struct ImportResult;

/// An error ends the work where it happened, and is reported; the drawing stays usable.
void transformIfcDrawing(const ImportResult& import);
