// The dialog that comes before a numbering: the order in which the modules of each roof are numbered (one of twelve
// pictured ways, or the order of their making when none is pressed), and the first number. Without a first number
// here, it is asked at the command line after the contours.
#pragma once

#include "solar/layout/NumberingOrder.h"

#include <QDialog>

#include <optional>

class QButtonGroup;
class QLineEdit;

class CTsSolarCalepinageNumeroteDialog : public QDialog {
public:
    CTsSolarCalepinageNumeroteDialog();

    std::optional<NumberingOrder> order() const;
    QString firstNumber() const;

private:
    QButtonGroup* m_directions;
    QLineEdit* m_firstNumber;
};
