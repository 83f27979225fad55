// The pop-up menus of a view. An item sends its command id, as a ribbon button does.
#pragma once

class CTessarIVView;
class QPoint;

/// The snaps while a point is asked for; the edits while something is selected; otherwise nothing.
void showContextMenu(CTessarIVView& view, const QPoint& screenPosition);

/// `isSheetTab` when a tab of a paper layout was clicked, neither the model's nor the strip beside the tabs.
void showLayoutTabMenu(CTessarIVView& view, const QPoint& screenPosition, bool isSheetTab, bool isCurrentTab);
