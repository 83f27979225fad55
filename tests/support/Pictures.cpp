#include "support/Pictures.h"

QRect inkBounds(const QImage& picture, int threshold)
{
    QRect ink;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (qGray(picture.pixel(x, y)) < threshold)
                ink |= QRect(x, y, 1, 1);
        }
    }
    return ink;
}
