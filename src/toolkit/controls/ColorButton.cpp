#include "toolkit/controls/ColorButton.h"

#include <QColorDialog>
#include <QGridLayout>
#include <QMenu>
#include <QPainter>
#include <QWidgetAction>

namespace {

constexpr int kColumns = 5;
constexpr QRgb kCommonColors[] = {
    0x000000, 0x404040, 0x808080, 0xC0C0C0, 0xFFFFFF, 0xFF0000, 0xFF8000, 0xFFFF00, 0x00FF00, 0x00FFFF,
    0x800000, 0x804000, 0x808000, 0x008000, 0x008080, 0x000080, 0x0000FF, 0x0080FF, 0x800080, 0xFF00FF,
};

QIcon swatch(const QColor& color, const QSize& size)
{
    QPixmap picture(size);
    picture.fill(Qt::darkGray);
    QPainter(&picture).fillRect(picture.rect().adjusted(1, 1, -1, -1), color);
    return picture;
}

} // namespace

ColorButton::ColorButton(QWidget* parent) : QToolButton(parent)
{
    auto* menu = new QMenu(this);
    auto* swatches = new QWidget;
    auto* grid = new QGridLayout(swatches);
    grid->setSpacing(0);
    for (int index = 0; QRgb rgb : kCommonColors) {
        auto* button = new QToolButton;
        button->setAutoRaise(true);
        button->setIcon(swatch(rgb, button->iconSize()));
        grid->addWidget(button, index / kColumns, index % kColumns);
        ++index;
        connect(button, &QToolButton::clicked, this, [this, menu, rgb] {
            menu->close();
            choose(rgb);
        });
    }
    auto* action = new QWidgetAction(menu);
    action->setDefaultWidget(swatches);
    menu->addAction(action);
    menu->addAction("Other...", this, &ColorButton::chooseOther);

    setMenu(menu);
    setPopupMode(InstantPopup);
    setIconSize({48, 16});
    setColor(Qt::black);
}

void ColorButton::setColor(const QColor& color)
{
    m_color = color;
    setIcon(swatch(color, iconSize()));
}

void ColorButton::chooseOther()
{
    if (const QColor chosen = QColorDialog::getColor(m_color, this); chosen.isValid())
        choose(chosen);
}

void ColorButton::choose(const QColor& color)
{
    setColor(color);
    emit colorChosen(color);
}
