#include "drive/IdleQueue.h"

#include "toolkit/dialogs/MessageBox.h"

#include <QAbstractEventDispatcher>
#include <QEventLoop>
#include <QThread>
#include <QWidget>
#include <QWindow>

namespace {

/// A posted event starts a timer, which asks for a repaint, which is posted in turn: one pass of the loop for each.
constexpr int kPassesToSettle = 5;
constexpr int kLongestWaitForWindowMs = 3000;

} // namespace

void IdleQueue::run(const std::function<bool()>& next)
{
    QEventLoop loop;
    m_next = next;
    m_finish = [&loop] { loop.quit(); };
    m_quietPasses = 0;
    m_ownLoopLevel = thread()->loopLevel() + 1;
    m_sinceLastAction.start();
    // Only a real event loop says this; a computation that keeps its progress bar alive does not.
    connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, &loop,
            [this] { onAboutToWait(); });
    loop.exec();
}

bool IdleQueue::isNested() const
{
    return thread()->loopLevel() > m_ownLoopLevel;
}

void IdleQueue::onAboutToWait()
{
    QAbstractEventDispatcher::instance()->wakeUp();
    if (m_quietPasses < kPassesToSettle && isWindowPending())
        m_quietPasses = 0;
    else if (++m_quietPasses == kPassesToSettle)
        QMetaObject::invokeMethod(this, &IdleQueue::runNext, Qt::QueuedConnection);
}

bool IdleQueue::isWindowPending() const
{
    const QWidget* window = frontWindow();
    return window && window->windowHandle() && !window->windowHandle()->isExposed() &&
           !m_sinceLastAction.hasExpired(kLongestWaitForWindowMs);
}

void IdleQueue::runNext()
{
    m_quietPasses = 0;
    m_sinceLastAction.restart();
    if (!m_next() && !isNested())
        m_finish();
}
