// The drawing surface the compass sketch is drawn on: a pen with a colour,
// a style and a position, lines, texts and arcs; and the plain points,
// rectangles and colours it is drawn with.
#pragma once

#include <string>

struct TPoint {
    int x = 0;
    int y = 0;

    constexpr TPoint() = default;
    constexpr TPoint(int x, int y) : x(x), y(y) {}
    friend constexpr bool operator==(TPoint, TPoint) = default;
    friend constexpr TPoint operator+(TPoint a, TPoint b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr TPoint operator-(TPoint a, TPoint b) { return {a.x - b.x, a.y - b.y}; }
};

// A point between pixels, where a plot puts its days and shares.
struct TPointF {
    double x = 0;
    double y = 0;

    friend constexpr bool operator==(TPointF, TPointF) = default;
};

// From the left and top edges, width and height to the right and down.
struct TRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    constexpr TRect() = default;
    constexpr TRect(int x, int y, int width, int height) : x(x), y(y), width(width), height(height)
    {
    }
    friend constexpr bool operator==(const TRect&, const TRect&) = default;
};

// Each channel 0..255.
struct TColor {
    int red = 0;
    int green = 0;
    int blue = 0;

    constexpr TColor() = default;
    constexpr TColor(int red, int green, int blue) : red(red), green(green), blue(blue) {}
    friend constexpr bool operator==(const TColor&, const TColor&) = default;
};

enum class TPenStyle { Solid, Clear };

class TCanvas
{
public:
    TCanvas() = default;
    TCanvas(const TCanvas&) = delete;
    TCanvas& operator=(const TCanvas&) = delete;
    virtual ~TCanvas() = default;

    void MoveTo(int x, int y) { m_penPos = TPoint(x, y); }
    TPoint PenPos() const { return m_penPos; }
    void SetPenColor(const TColor& color) { m_penColor = color; }
    TColor PenColor() const { return m_penColor; }
    void SetPenStyle(TPenStyle style) { m_penStyle = style; }
    TPenStyle PenStyle() const { return m_penStyle; }

    // Draws from the pen position to (x, y) and leaves the pen there; a
    // clear pen only moves.
    virtual void LineTo(int x, int y) = 0;
    // Draws UTF-8 text in the pen colour with its top-left corner at (x, y),
    // on the canvas's background.
    virtual void TextOut(int x, int y, const std::string& text) = 0;
    // Draws the part of the ellipse inscribed in bounds (from its left and
    // top edges to left + width and top + height) that runs counter-clockwise
    // on screen from the ray through start to the ray through end, both rays
    // from the ellipse's centre; the whole ellipse when the rays coincide.
    virtual void Arc(const TRect& bounds, const TPoint& start, const TPoint& end) = 0;

private:
    // A new canvas starts with a black solid pen.
    TPoint m_penPos;
    TColor m_penColor = TColor(0, 0, 0);
    TPenStyle m_penStyle = TPenStyle::Solid;
};
