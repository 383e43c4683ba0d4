// Walks an image's pixels for an exact colour.
#include "helpers/ImagePixels.h"

#include <QColor>
#include <QImage>

bool HasPixel(const QImage& image, const QColor& color)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y) == color)
                return true;
        }
    }
    return false;
}
