// The edit box of a command line: it tells its owner of each character typed, and leaves Backspace, Enter and Escape
// wholly to the owner.
#pragma once

#include <QLineEdit>

class CTsEdit : public QLineEdit {
    Q_OBJECT

public:
    using QLineEdit::QLineEdit;

signals:
    /// Backspace, Enter and Escape come as the characters 8, 13 and 27.
    void characterTyped(QChar character);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
