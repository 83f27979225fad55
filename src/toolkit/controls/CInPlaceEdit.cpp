#include "toolkit/controls/CInPlaceEdit.h"

#include <QKeyEvent>

#include <algorithm>
#include <utility>

CInPlaceEdit::CInPlaceEdit(QWidget* parent, const QRect& area, const QString& text) : QLineEdit(text, parent)
{
    setObjectName("inPlaceEdit");
    setGeometry(area);
    show();
    setFocus();
    selectAll();
    connect(this, &QLineEdit::textEdited, this, &CInPlaceEdit::widenToText);
}

bool CInPlaceEdit::event(QEvent* event)
{
    // No shortcut of the pane or of the main window may act while a name is typed.
    if (event->type() == QEvent::ShortcutOverride) {
        event->accept();
        return true;
    }
    return QLineEdit::event(event);
}

void CInPlaceEdit::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape)
        end(std::nullopt);
    else if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        finish();
    else
        QLineEdit::keyPressEvent(event);
    event->accept();
}

void CInPlaceEdit::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    // A menu, or another window coming to the front, only pauses the typing; a click elsewhere ends it.
    if (event->reason() != Qt::PopupFocusReason && event->reason() != Qt::ActiveWindowFocusReason)
        finish();
}

void CInPlaceEdit::end(const std::optional<QString>& text)
{
    if (std::exchange(m_hasEnded, true))
        return;
    if (hasFocus())
        parentWidget()->setFocus();
    hide();
    deleteLater();
    emit ended(text);
}

void CInPlaceEdit::widenToText()
{
    constexpr int kFrameAndCaret = 10;
    const int needed = fontMetrics().horizontalAdvance(text()) + kFrameAndCaret;
    resize(std::max(width(), std::min(needed, parentWidget()->width() - x())), height());
}
