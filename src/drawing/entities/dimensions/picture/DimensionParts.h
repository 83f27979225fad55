// Turns the picture of a dimension into the entities of its block.
#pragma once

class PartList;
struct DimensionPicture;
struct MTextBody;
struct OdDbDimVars;

/// Whether the line runs on through the arrowhead at that end, 0 or 1.
bool endsInTick(const OdDbDimVars& style, int end);

/// The style's sizes are taken as they are. The text's location is its offset from the middle of the text's place.
void addDimensionParts(PartList& parts, const DimensionPicture& picture, MTextBody text, const OdDbDimVars& style);
