// The pictures that are compiled into the program, by the name of their file under resources/ without its extension.
#pragma once

#include <QCursor>
#include <QIcon>
#include <QPixmap>

/// An icon of resources/icons, sharp at any size. The application's own is "tessar".
QIcon namedIcon(const QString& name);

/// A picture of resources/pictures, such as "splash", at its own size.
QPixmap namedPicture(const QString& name);

/// A cursor of resources/cursors, whose hot spot is its centre. It is drawn light on a dark background and dark on a
/// light one.
QCursor namedCursor(const QString& name, const QColor& background);

/// A square of one colour in a thin dark frame.
QIcon colorSwatch(const QColor& color);
