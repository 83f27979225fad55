/*
 * A filter on the whole application keeps m_isDown in step with the key's press and release
 * events, and lets every event go on to its receiver.
 */
#include "toolkit/controls/HeldKey.h"

#include <QCoreApplication>
#include <QKeyEvent>

HeldKey::HeldKey(Qt::Key key) : m_key(key)
{
    QCoreApplication::instance()->installEventFilter(this);
}

bool HeldKey::eventFilter(QObject*, QEvent* event)
{
    const QEvent::Type type = event->type();
    if ((type == QEvent::KeyPress || type == QEvent::KeyRelease) && static_cast<QKeyEvent*>(event)->key() == m_key)
        m_isDown = type == QEvent::KeyPress;
    // The release would go to another program.
    if (type == QEvent::ApplicationDeactivate)
        m_isDown = false;
    return false;
}
