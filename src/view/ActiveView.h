// How commands and entities reach the drawing in front without holding on to it. With no drawing open, or no
// application at all, these do nothing, and answer null, 0 or false.
#pragma once

#include "drawing/geometry/OdGePoint.h"

#include <QString>

class CTessarIVView;
class OdDbDatabase;

CTessarIVView* GetActiveDrawingView();
OdDbDatabase* GetActiveDatabase();

void SetActiveViewNormalCursor();
void SetActiveViewPickCursor();

/// Bit n stands for the OdDb::OsnapMode of that number.
unsigned GetActiveViewSnapModes();
bool IsActiveViewSnapOn();
void SetActiveViewSnap(bool isOn, unsigned modes);
/// Lets the drawing's ortho mode bend picked points, in every view, until it is set again.
void SetOrthoConstraint(bool isOn);

/// While the wheel zooms, entities may draw themselves more cheaply.
bool IsActiveViewNavigating();
void ResetActiveViewMode();

/// Both give the view the keyboard.
void RedrawActiveView();
void RegenActiveView();
void ZoomActiveViewToWindow(const OdGePoint3d& corner, const OdGePoint3d& oppositeCorner);
/// Whether anything was selected.
bool UnselectActiveView();
void SwitchActiveViewLayout(const QString& name);

void RefreshLayerPane();

/// On black; an empty text returns the bar to rest.
void ShowMessageBar(const QString& text);
/// On orange.
void ShowMessageBarHighlighted(const QString& text);
