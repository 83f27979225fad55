#include "support/Modals.h"

#include <QApplication>
#include <QTimer>

void onNextModal(std::function<void(QWidget&)> answer)
{
    QTimer::singleShot(0, [answer] {
        if (QWidget* window = QApplication::activeModalWidget())
            answer(*window);
    });
}
