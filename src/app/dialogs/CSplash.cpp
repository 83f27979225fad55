/*
 * Paints a picture and a text in a frameless window before the main event loop runs, so both
 * public methods process events themselves.
 */
#include "app/dialogs/CSplash.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QPainter>
#include <QScreen>
#include <QTimer>

namespace {

constexpr QPoint kTextCorner{300, 12};

} // namespace

CSplash::CSplash(QPixmap picture, QString text)
    : QWidget(nullptr, Qt::SplashScreen), m_picture(std::move(picture)), m_text(std::move(text))
{
    setWindowTitle("Banner");
    setCursor(Qt::WaitCursor);
    // A picture 800 pixels wide with a device pixel ratio of 2 gives a window 400 units wide.
    setFixedSize(m_picture.deviceIndependentSize().toSize());
}

void CSplash::ShowSplash()
{
    move(screen()->availableGeometry().center() - rect().center());
    show();
    // Lets the pending paint through; otherwise the window could stay blank during startup.
    QCoreApplication::processEvents();
}

void CSplash::keepShowing(std::chrono::milliseconds time)
{
    QEventLoop loop;
    QTimer::singleShot(time, &loop, &QEventLoop::quit);
    // Unlike a sleep, this local loop goes on handling events until the timer ends it.
    loop.exec();
}

void CSplash::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_picture);
    painter.setPen(Qt::black);
    painter.drawText(QRect(kTextCorner, rect().bottomRight()), Qt::TextSingleLine | Qt::TextExpandTabs, m_text);
}
