// A sketch canvas that lists what is drawn, in order, so tests can compare
// end points, colours, texts and arc parameters exactly.
#pragma once

#include "sketch/Canvas.h"

#include <QList>
#include <QMetaType>
#include <string>

struct TDrawing {
    enum Kind { Line, Move, Text, Arc };

    Kind kind = Line;
    // Line and clear-pen move: start and end; text: top-left corner;
    // arc: start and end points.
    TPoint from;
    TPoint to;
    // The pen colour; black and unused for a clear-pen move.
    TColor color;
    std::string text;
    TRect bounds;

    friend bool operator==(const TDrawing&, const TDrawing&) = default;
};

TDrawing LineDrawing(TPoint from, TPoint to, const TColor& color);
TDrawing MoveDrawing(TPoint from, TPoint to);
TDrawing TextDrawing(TPoint corner, const std::string& text, const TColor& color);
TDrawing ArcDrawing(const TRect& bounds, TPoint start, TPoint end, const TColor& color);
// The rectangle between two corners, as arc bounds: (x1, y1) to (x2, y2).
TRect Corners(int x1, int y1, int x2, int y2);

// Readable forms for QCOMPARE failure messages.
char* toString(const TDrawing& drawing);
char* toString(const TPoint& point);
char* toString(const TColor& color);

Q_DECLARE_METATYPE(TDrawing)
Q_DECLARE_METATYPE(TPoint)
Q_DECLARE_METATYPE(TRect)
Q_DECLARE_METATYPE(TColor)

class TRecordingCanvas : public TCanvas
{
public:
    void LineTo(int x, int y) override;
    void TextOut(int x, int y, const std::string& text) override;
    void Arc(const TRect& bounds, const TPoint& start, const TPoint& end) override;

    QList<TDrawing> drawings;
};
