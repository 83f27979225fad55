#include "toolkit/controls/CTsEdit.h"

#include <QKeyEvent>

void CTsEdit::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Backspace:
        emit characterTyped(u'\b');
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        emit characterTyped(u'\r');
        return;
    case Qt::Key_Escape:
        emit characterTyped(u'\x1b');
        return;
    default:
        QLineEdit::keyPressEvent(event);
        for (const QChar character : event->text()) {
            if (character.isPrint())
                emit characterTyped(character);
        }
    }
}
