// Looks for colours in rendered images.
#pragma once

class QColor;
class QImage;

// Whether any pixel of the image has exactly this colour.
bool HasPixel(const QImage& image, const QColor& color);
