/*
 * Takes the typing of a tab's new name and reports it at most once. Enter, Escape and a lost focus
 * all lead to finish(), which hides the box, leaves its deletion to the event loop and emits a
 * usable name. No outside call is needed to get rid of it.
 */
#include "view/tabs/CTsInPlaceEditTabCtrl.h"

#include <QKeyEvent>

CTsInPlaceEditTabCtrl::CTsInPlaceEditTabCtrl(QWidget& tabs, const QRect& place, const QString& name)
    : QLineEdit(name, &tabs), m_initialName(name)
{
    setObjectName("tabName");
    setAlignment(Qt::AlignCenter);
    setStyleSheet("color: rgb(0, 255, 0); background: rgb(0, 0, 255)");
    setGeometry(place);
    selectAll();
    connect(this, &QLineEdit::textChanged, this, &CTsInPlaceEditTabCtrl::fitToText);
    show();
    setFocus();
}

void CTsInPlaceEditTabCtrl::finish()
{
    // Hiding the box can take its focus away, which leads through focusOutEvent back to here. The
    // flag is set before hide(), so that second call returns at once.
    if (std::exchange(m_hasFinished, true))
        return;
    deleteLater();
    hide();
    const QString name = text().trimmed();
    if (!name.isEmpty() && name != m_initialName)
        emit nameAccepted(name);
}

void CTsInPlaceEditTabCtrl::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    if (key == Qt::Key_Escape)
        setText(m_initialName);
    if (key == Qt::Key_Escape || key == Qt::Key_Return || key == Qt::Key_Enter)
        finish();
    else
        QLineEdit::keyPressEvent(event);
    // No key typed here may reach the drawing.
    event->accept();
}

void CTsInPlaceEditTabCtrl::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    // A menu, or another window coming to the front, only pauses the typing; a click elsewhere ends it.
    if (event->reason() != Qt::PopupFocusReason && event->reason() != Qt::ActiveWindowFocusReason)
        finish();
}

void CTsInPlaceEditTabCtrl::fitToText()
{
    constexpr int kFrameAndCaret = 12;
    const int needed = fontMetrics().horizontalAdvance(text()) + kFrameAndCaret;
    // The right edge of the tab bar is the limit: at x 300 in a bar 400 wide, a long name gets 100
    // at most.
    if (needed > width())
        resize(std::min(needed, parentWidget()->width() - x()), height());
}
