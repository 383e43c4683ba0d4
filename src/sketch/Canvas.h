// The drawing surface the compass sketch is drawn on: a pen with a colour,
// a style and a position, lines, texts and arcs.
#pragma once

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QString>

enum class TPenStyle { Solid, Clear };

class TCanvas
{
public:
    TCanvas() = default;
    TCanvas(const TCanvas&) = delete;
    TCanvas& operator=(const TCanvas&) = delete;
    virtual ~TCanvas() = default;

    void MoveTo(int x, int y) { m_penPos = QPoint(x, y); }
    QPoint PenPos() const { return m_penPos; }
    void SetPenColor(const QColor& color) { m_penColor = color; }
    QColor PenColor() const { return m_penColor; }
    void SetPenStyle(TPenStyle style) { m_penStyle = style; }
    TPenStyle PenStyle() const { return m_penStyle; }

    // Draws from the pen position to (x, y) and leaves the pen there; a
    // clear pen only moves.
    virtual void LineTo(int x, int y) = 0;
    // Draws text in the pen colour with its top-left corner at (x, y), on
    // the canvas's background.
    virtual void TextOut(int x, int y, const QString& text) = 0;
    // Draws the part of the ellipse inscribed in bounds (from its left and
    // top edges to left + width and top + height) that runs counter-clockwise
    // on screen from the ray through start to the ray through end, both rays
    // from the ellipse's centre; the whole ellipse when the rays coincide.
    virtual void Arc(const QRect& bounds, const QPoint& start, const QPoint& end) = 0;

private:
    // A new canvas starts with a black solid pen.
    QPoint m_penPos;
    QColor m_penColor = QColor(0, 0, 0);
    TPenStyle m_penStyle = TPenStyle::Solid;
};
