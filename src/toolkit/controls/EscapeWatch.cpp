/*
 * While the watch looks, it is an event filter on the whole application: wasPressed installs it
 * just for one run of processEvents, and eventFilter notes Escape and swallows the input that
 * arrives. Other events, such as repaints and timers, pass. Once noted, Escape stays noted until
 * restart.
 */
#include "toolkit/controls/EscapeWatch.h"

#include <QCoreApplication>
#include <QKeyEvent>

namespace {

/// Often enough for Escape to feel heard, seldom enough for the looking to cost nothing.
constexpr int kLookEveryMs = 100;

} // namespace

void EscapeWatch::restart()
{
    m_wasPressed = false;
    // An invalid timer makes the next wasPressed look at once instead of waiting out the 100 ms.
    m_sinceLook.invalidate();
}

bool EscapeWatch::wasPressed()
{
    if (m_wasPressed || (m_sinceLook.isValid() && !m_sinceLook.hasExpired(kLookEveryMs)))
        return m_wasPressed;
    QCoreApplication::instance()->installEventFilter(this);
    QCoreApplication::processEvents();
    QCoreApplication::instance()->removeEventFilter(this);
    // Started after the events have run, so that a slow repaint does not use up the pause before
    // the next look.
    m_sinceLook.start();
    return m_wasPressed;
}

bool EscapeWatch::eventFilter(QObject*, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
        m_wasPressed |= static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape;
        return true;
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
    case QEvent::Close:
        return true;
    default:
        return false;
    }
}
