// What the benchmarks share: running the registered benchmarks once the
// program's application object exists, and painting on an image the way the
// sketch boxes paint.
#pragma once

#include "desktop/PainterCanvas.h"

#include <QColor>
#include <QImage>
#include <QPainter>

// Hands the command line to Google Benchmark and runs what it selects.
int RunBenchmarks(int argc, char* argv[]);

// The ground filled, texts on an opaque ground of the same colour, then draw
// with a painter canvas on the image.
template <class Draw> void PaintOnImage(QImage& image, const QColor& ground, Draw draw)
{
    image.fill(ground);
    QPainter painter(&image);
    painter.setBackground(ground);
    painter.setBackgroundMode(Qt::OpaqueMode);
    TPainterCanvas canvas(painter);
    draw(canvas);
}
