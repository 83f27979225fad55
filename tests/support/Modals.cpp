/*
 * Queues the answer on a zero timer that fires in the modal window's own event loop, so call these
 * before the call that blocks.
 */
#include "support/Modals.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

void onNextModal(std::function<void(QWidget&)> answer)
{
    QTimer::singleShot(0, [answer] {
        if (QWidget* window = QApplication::activeModalWidget())
            answer(*window);
    });
}

void closeNextBox(QString& said, bool withTitle)
{
    // The string is held by reference and must outlive the window.
    onNextModal([&said, withTitle](QWidget& window) {
        auto* box = qobject_cast<QMessageBox*>(&window);
        said = !box ? QString("another window") : withTitle ? box->windowTitle() + ": " + box->text() : box->text();
        window.close();
    });
}
