// The dialog that comes before a numbering. It only confirms: nothing is read from its controls, and the contours and
// the first number are asked for afterwards.
#pragma once

#include <QDialog>

class CTsSolarCalepinageNumeroteDialog : public QDialog {
public:
    CTsSolarCalepinageNumeroteDialog();
};
