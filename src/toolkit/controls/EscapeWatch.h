// Lets the windows repaint during a long computation on the user-interface thread, and hears Escape meanwhile.
// The rest of the user's input is dropped while the watch looks, so that no other command starts in the middle.
#pragma once

#include <QElapsedTimer>
#include <QObject>

class EscapeWatch : public QObject {
public:
    /// From now on, until Escape is pressed.
    void restart();
    /// Looks at most every so often, so that a caller may ask for every item. True once Escape was pressed.
    bool wasPressed();

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override;

private:
    QElapsedTimer m_sinceLook;
    bool m_wasPressed = false;
};
