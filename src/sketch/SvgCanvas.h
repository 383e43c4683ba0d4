// The sketch canvas as a standalone SVG document: what the web edition shows
// where the desktop paints on a QPainter, with the same geometry.
#pragma once

#include "sketch/Canvas.h"

#include <string>

class TSvgCanvas : public TCanvas
{
public:
    // Texts are drawn in textColour on the background, as the painter canvas
    // draws them in its font's colour; lines and arcs in the pen's.
    TSvgCanvas(int width, int height, const TColor& background,
               const TColor& textColour = TColor(0, 0, 0), int fontPixelSize = 13);

    void LineTo(int x, int y) override;
    void TextOut(int x, int y, const std::string& text) override;
    void Arc(const TRect& bounds, const TPoint& start, const TPoint& end) override;

    // The document drawn so far, in UTF-8.
    std::string Svg() const;

private:
    int m_width;
    int m_height;
    TColor m_background;
    TColor m_textColour;
    int m_fontPixelSize;
    std::string m_body;
};
