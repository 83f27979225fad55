// Asking for contours: at a prompt, or from the group "Contour" of a dialog, which hides meanwhile.
#pragma once

#include "drawing/editor/selection/OdDbSelectionSet.h"

#include <QGroupBox>

class CTsCommandCommon;
class QDialog;

/// Polylines, flat or not. An empty answer is remarked on the console.
OdDbSelectionSet selectContours(CTsCommandCommon& command);

class ContourPicker : public QGroupBox {
public:
    enum class Keeps {
        /// The last one picked, which an empty pick leaves alone.
        One,
        /// All those of the latest pick.
        All,
    };

    ContourPicker(QDialog& dialog, CTsCommandCommon& command, Keeps keeps);

    const OdDbSelectionSet& contours() const { return m_contours; }

private:
    OdDbSelectionSet m_contours;
};
