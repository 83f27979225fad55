// A button of the ribbon or of the status bar, in one of three sizes. When its action has a menu the button is split:
// one part sends the command and the other opens the menu. It never takes the keyboard from the drawing.
#pragma once

#include <QAbstractButton>

class RibbonAction;

class RibbonButton : public QAbstractButton {
    Q_OBJECT

public:
    enum class Size { Large, Small, IconOnly };

    RibbonButton(RibbonAction& action, Size size, QWidget* parent);

    /// The height of a small button. A large one is three times as high.
    static int rowHeight(const QFontMetrics& metrics);

    RibbonAction& action() const { return m_action; }

    void setSize(Size size);
    QSize sizeAt(Size size) const;
    QSize sizeHint() const override { return sizeAt(m_size); }

    /// For a button that stands on the row of tabs or on the status bar, which some looks paint dark.
    void setOnBar() { m_isOnBar = true; }

    void showPopup();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QRect popupArea() const;
    QStringList largeLines() const;
    int arrowWidth() const;
    void paintLarge(QPainter& painter) const;
    void paintSmall(QPainter& painter) const;
    void paintIcon(QPainter& painter, const QRect& area) const;

    RibbonAction& m_action;
    Size m_size;
    bool m_isOnBar = false;
};
