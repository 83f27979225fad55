// The status bar: the command in progress, the switches and zoom buttons of the view, and the progress display.
#pragma once

#include <QStatusBar>

class QLabel;
class QProgressBar;
class RibbonBar;

class FrameStatusBar : public QStatusBar {
public:
    /// The buttons send their commands through the ribbon.
    FrameStatusBar(RibbonBar& ribbon, QWidget* parent);

    void setCommandText(const QString& text);

    /// An empty text ends the display.
    void setProgress(const QString& text, int lower, int upper);
    void setProgressPosition(int position);

    /// Takes the colours of the current look.
    void followLook();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QWidget* createButtons(RibbonBar& ribbon);
    QLabel* createLabel(const QString& objectName);

    QLabel* m_command;
    QLabel* m_progressLabel;
    QProgressBar* m_progress;
    /// Where the bar last ended.
    int m_shownPixel = 0;
};
