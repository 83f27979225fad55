// The window of a view's picture. It paints the device's frame with the editor's marks and the UCS icon over it, and
// hands the mouse and the keys on. Qt makes one paint of any number of requests, for each window apart.
#pragma once

#include <QWidget>

#include <exception>

class CTessarIVView;

class ViewCanvas : public QWidget {
public:
    explicit ViewCanvas(CTessarIVView& view);

    /// Gives the device the size of this window.
    void fitDevice();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    /// Tab ends a typed answer.
    bool focusNextPrevChild(bool) override { return false; }

private:
    void paintDrawing(QPainter& painter);
    void paintFailure(QPainter& painter, const std::exception& error);
    void typeText(const QString& text);

    CTessarIVView& m_view;
    /// Why the last paint failed, so that the same cause is reported once.
    QString m_failure;
};
