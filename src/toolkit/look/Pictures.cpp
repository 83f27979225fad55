#include "toolkit/look/Pictures.h"

#include <QFile>
#include <QGuiApplication>
#include <QHash>
#include <QPainter>
#include <QSvgRenderer>

namespace {

QByteArray readPicture(const QString& folder, const QString& name)
{
    QFile file(":/" + folder + '/' + name + ".svg");
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QPixmap render(const QByteArray& svg)
{
    QSvgRenderer renderer(svg);
    const double ratio = qApp->devicePixelRatio();
    QPixmap pixmap(renderer.defaultSize() * ratio);
    if (pixmap.isNull())
        return {};
    pixmap.fill(Qt::transparent);
    {
        QPainter painter(&pixmap);
        renderer.render(&painter);
    }
    pixmap.setDevicePixelRatio(ratio);
    return pixmap;
}

} // namespace

QIcon namedIcon(const QString& name)
{
    // Lists ask for their icons at each painting, and an icon keeps what it has rendered.
    static auto& icons = *new QHash<QString, QIcon>; // never destroyed: icons must not outlive Qt's plug-ins
    QIcon& icon = icons[name];
    if (icon.isNull() && !name.isEmpty())
        icon = QIcon(":/icons/" + name + ".svg");
    return icon;
}

QPixmap namedPicture(const QString& name)
{
    return render(readPicture("pictures", name));
}

QCursor namedCursor(const QString& name, const QColor& background)
{
    constexpr int kMiddleGrey = 128;
    QByteArray svg = readPicture("cursors", name);
    if (qGray(background.rgb()) < kMiddleGrey)
        svg.replace("color=\"black\"", "color=\"white\"");
    return QCursor(render(svg));
}

QIcon colorSwatch(const QColor& color)
{
    constexpr int kSize = 16;
    QPixmap pixmap(kSize, kSize);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.fillRect(1, 1, kSize - 2, kSize - 2, Qt::black);
    painter.fillRect(2, 2, kSize - 4, kSize - 4, color);
    painter.end();

    // Without a picture of its own for that mode, a selected row would tint the colour.
    QIcon icon(pixmap);
    icon.addPixmap(pixmap, QIcon::Selected);
    return icon;
}
