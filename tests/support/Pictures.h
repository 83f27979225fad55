// What tests read of a picture: where it is inked.
#pragma once

#include <QImage>
#include <QRect>

/// The smallest rectangle that holds every pixel darker than `threshold` (a grey level); empty on a blank picture.
QRect inkBounds(const QImage& picture, int threshold = 128);
