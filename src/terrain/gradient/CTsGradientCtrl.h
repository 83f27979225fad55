// Shows a gradient as a colour bar, with a square for each end colour and a marker for each peg above it. The user
// selects, moves and removes pegs here; for a new peg or a new colour the control asks its owner.
#pragma once

#include "terrain/gradient/CTsGradient.h"

#include <QWidget>

class CTsGradientCtrl : public QWidget {
    Q_OBJECT

public:
    explicit CTsGradientCtrl(QWidget* parent = nullptr);

    /// Call `update` after changing it.
    CTsGradient m_Gradient;

    /// A peg of the list, PEG_START, PEG_END or PEG_NONE.
    int GetSelIndex() const { return m_SelIndex < m_Gradient.GetPegCount() ? m_SelIndex : PEG_NONE; }
    /// Nobody is told.
    void SetSelIndex(int index);
    /// Moves the selected peg, if it is one of the list. Nobody is told.
    void MoveSelected(float position);

    int PosToPixel(float position) const;
    QSize sizeHint() const override { return {360, 60}; }
    QSize minimumSizeHint() const override { return {120, 60}; }

signals:
    void selected(int index);
    /// At each step of a drag, and after a key.
    void pegMoved(int index);
    void pegWanted(ColorRef colour, float position);
    void colourWanted(int index);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool isNext) override;

private:
    float PixelToPos(int pixel) const;
    QRect barRect() const;
    QRect pegRect(int index) const;
    int pegAt(const QPoint& point) const;
    QString tipAt(const QPoint& point) const;
    void drawPeg(QPainter& painter, int index) const;
    void select(int index);
    void moveTo(float position);
    bool handlePegKey(int key);

    int m_SelIndex = PEG_NONE;
    QPoint m_MouseDownPoint;
};
