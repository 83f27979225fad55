// A framed patch of one colour.
#pragma once

#include <QFrame>

class CTsColorStatic : public QFrame {
public:
    explicit CTsColorStatic(QWidget* parent = nullptr) : QFrame(parent)
    {
        setFrameShape(Box);
        setAutoFillBackground(true);
        setMinimumSize(40, 24);
    }

    QColor color() const { return palette().color(QPalette::Window); }

    void SetColor(const QColor& color)
    {
        QPalette colors;
        colors.setColor(QPalette::Window, color);
        setPalette(colors);
    }
};

using CColorPreview = CTsColorStatic;
