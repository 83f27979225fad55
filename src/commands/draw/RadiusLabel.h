// The label that tells a radius while the user drags it.
#pragma once

#include <QString>

class OdDbCircle;
class OdDbText;
class OdEdInputTracker;

/// Gives the label that text, a fixed size on the screen, and its place halfway along the circle's radius.
void placeRadiusLabel(OdDbText& label, const QString& text, const OdDbCircle& circle, const OdEdInputTracker& tracker);
