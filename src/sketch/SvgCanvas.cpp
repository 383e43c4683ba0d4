// Sketch canvas operations written as SVG elements.
#include "sketch/SvgCanvas.h"

#include "sketch/SvgText.h"

#include <cmath>
#include <cstdlib>
#include <numbers>

namespace
{

// Angle of the ray from the centre through point, in degrees counter-clockwise
// from 3 o'clock as seen on screen (y grows downward, hence the flip).
double ScreenAngle(double centreX, double centreY, const TPoint& point)
{
    return std::atan2(centreY - point.y, point.x - centreX) * 180.0 / std::numbers::pi;
}

// Whether the rays from the centre of bounds through a and b are the same
// ray. Doubled coordinates keep a half-pixel centre exact.
bool SameRay(const TRect& bounds, const TPoint& a, const TPoint& b)
{
    const long long centreX = 2LL * bounds.x + bounds.width;
    const long long centreY = 2LL * bounds.y + bounds.height;
    const long long ax = 2LL * a.x - centreX;
    const long long ay = 2LL * a.y - centreY;
    const long long bx = 2LL * b.x - centreX;
    const long long by = 2LL * b.y - centreY;
    return ax * by == ay * bx && ax * bx + ay * by > 0;
}

// Sketches on different grounds can share one page; their filters must not
// share a name.
std::string TextBackgroundId(const TColor& background)
{
    return "text-background-" + ColourText(background).substr(1);
}

} // namespace

TSvgCanvas::TSvgCanvas(int width, int height, const TColor& background, const TColor& textColour,
                       int fontPixelSize)
    : m_width(width), m_height(height), m_background(background), m_textColour(textColour),
      m_fontPixelSize(fontPixelSize)
{
}

void TSvgCanvas::LineTo(int x, int y)
{
    if (PenStyle() == TPenStyle::Solid) {
        const TPoint from = PenPos();
        m_body += "<line x1=\"" + std::to_string(from.x) + "\" y1=\"" + std::to_string(from.y) +
                  "\" x2=\"" + std::to_string(x) + "\" y2=\"" + std::to_string(y) + "\" stroke=\"" +
                  ColourText(PenColor()) + "\"/>\n";
    }
    MoveTo(x, y);
}

void TSvgCanvas::TextOut(int x, int y, const std::string& text)
{
    // The filter fills the text's box with the background, as the painter
    // fills the text's advance and height before drawing it.
    m_body += "<text x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y) + "\" fill=\"" +
              ColourText(m_textColour) +
              "\" stroke=\"none\" dominant-baseline=\"text-before-edge\" "
              "filter=\"url(#" +
              TextBackgroundId(m_background) + ")\">" + EscapedText(text) + "</text>\n";
}

void TSvgCanvas::Arc(const TRect& bounds, const TPoint& start, const TPoint& end)
{
    if (PenStyle() != TPenStyle::Solid)
        return;
    const double centreX = bounds.x + bounds.width / 2.0;
    const double centreY = bounds.y + bounds.height / 2.0;
    const double radiusX = std::abs(bounds.width) / 2.0;
    const double radiusY = std::abs(bounds.height) / 2.0;
    const std::string stroke = ColourText(PenColor());
    if (SameRay(bounds, start, end)) {
        m_body += "<ellipse cx=\"" + NumberText(centreX) + "\" cy=\"" + NumberText(centreY) +
                  "\" rx=\"" + NumberText(radiusX) + "\" ry=\"" + NumberText(radiusY) +
                  "\" stroke=\"" + stroke + "\"/>\n";
        return;
    }
    // Angles in sixteenths of a degree, rounded as the painter rounds them.
    const long long startSixteenths = std::llround(ScreenAngle(centreX, centreY, start) * 16);
    double span =
        std::fmod(ScreenAngle(centreX, centreY, end) - ScreenAngle(centreX, centreY, start), 360.0);
    if (span < 0)
        span += 360.0;
    const long long spanSixteenths = std::llround(span * 16);
    if (spanSixteenths == 0)
        return;
    const auto pointAt = [&](long long sixteenths) {
        const double radians = sixteenths / 16.0 * std::numbers::pi / 180.0;
        return NumberText(centreX + radiusX * std::cos(radians)) + " " +
               NumberText(centreY - radiusY * std::sin(radians));
    };
    // Counter-clockwise on screen is SVG's negative sweep.
    m_body += "<path d=\"M " + pointAt(startSixteenths) + " A " + NumberText(radiusX) + " " +
              NumberText(radiusY) + " 0 " + (spanSixteenths > 180 * 16 ? "1" : "0") + " 0 " +
              pointAt(startSixteenths + spanSixteenths) + "\" stroke=\"" + stroke + "\"/>\n";
}

std::string TSvgCanvas::Svg() const
{
    const std::string width = std::to_string(m_width);
    const std::string height = std::to_string(m_height);
    const std::string background = ColourText(m_background);
    // Shapes sit half a pixel in, so a one-pixel line covers the pixels the
    // painter sets instead of straddling two rows; square caps cover both
    // end points, as the painter's pen does.
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
           width + "\" height=\"" + height + "\" viewBox=\"0 0 " + width + " " + height +
           "\" font-family=\"sans-serif\" font-size=\"" + std::to_string(m_fontPixelSize) +
           "\" xml:space=\"preserve\">\n"
           "<defs><filter id=\"" +
           TextBackgroundId(m_background) +
           "\" x=\"0\" y=\"0\" width=\"1\" height=\"1\">"
           "<feFlood flood-color=\"" +
           background +
           "\"/><feComposite in=\"SourceGraphic\"/></filter></defs>\n"
           "<rect width=\"100%\" height=\"100%\" fill=\"" +
           background +
           "\"/>\n"
           "<g transform=\"translate(0.5 0.5)\" fill=\"none\" stroke-width=\"1\" "
           "stroke-linecap=\"square\">\n" +
           m_body + "</g>\n</svg>\n";
}
