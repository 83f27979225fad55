// The window that stands in the middle of the screen while the program starts: a picture with one line of text.
#pragma once

#include <QPixmap>
#include <QWidget>

#include <chrono>

class CSplash : public QWidget {
public:
    CSplash(QPixmap picture, QString text);

    void ShowSplash();
    /// Returns after that time, during which the window keeps painting.
    void keepShowing(std::chrono::milliseconds time);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap m_picture;
    QString m_text;
};
