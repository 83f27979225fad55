// Runs actions one after the other, each as soon as the program waits for its user and has painted. An action need
// not return before the next one runs: a key that starts a command returns only when that command has ended, and the
// actions that answer its prompts run inside it.
#pragma once

#include <QElapsedTimer>
#include <QObject>

#include <functional>

class IdleQueue : public QObject {
public:
    /// `next` does one action. It is called again and again, until it answers false with nothing left waiting.
    void run(const std::function<bool()>& next);

    /// Whether the current action runs inside the event loop of a prompt, a dialog or a menu.
    bool isNested() const;

private:
    void onAboutToWait();
    bool isWindowPending() const;
    void runNext();

    std::function<bool()> m_next;
    std::function<void()> m_finish;
    QElapsedTimer m_sinceLastAction;
    int m_quietPasses = 0;
    int m_ownLoopLevel = 0;
};
