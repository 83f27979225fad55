// Follows whether one key is held down, whichever of the program's windows has the keyboard. Qt itself tells that
// only of the modifier keys.
#pragma once

#include <QObject>

class HeldKey : public QObject {
public:
    explicit HeldKey(Qt::Key key);

    bool isDown() const { return m_isDown; }

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override;

private:
    Qt::Key m_key;
    bool m_isDown = false;
};
