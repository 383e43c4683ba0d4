// The sketch canvas on a QPainter: what the paint box and rendered images
// draw through. The painter's font and background colour are the caller's.
#pragma once

#include "sketch/Canvas.h"

#include <QColor>

class QPainter;

class TPainterCanvas : public TCanvas
{
public:
    // Texts are drawn in the font's colour, lines in the pen's.
    explicit TPainterCanvas(QPainter& painter, const QColor& textColour = Qt::black);

    void LineTo(int x, int y) override;
    void TextOut(int x, int y, const std::string& text) override;
    void Arc(const TRect& bounds, const TPoint& start, const TPoint& end) override;

private:
    void UsePen();

    QPainter& m_painter;
    QColor m_textColour;
};
