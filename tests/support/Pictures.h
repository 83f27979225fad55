// What tests read of a picture: where it is inked.
#pragma once

#include <QImage>
#include <QRect>

/// The smallest rectangle that holds every pixel darker than `threshold` (a grey level); empty on a blank picture.
QRect inkBounds(const QImage& picture, int threshold = 128);
/// The pixels inked in one picture, darker than `threshold`, with no inked pixel of the other within `reach` pixels
/// across or up: what one picture shows and the other does not. Both are of one size.
int inkApart(const QImage& one, const QImage& other, int reach = 1, int threshold = 128);
