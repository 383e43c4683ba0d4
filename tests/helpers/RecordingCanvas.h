// A sketch canvas that lists what is drawn, in order, so tests can compare
// end points, colours, texts and arc parameters exactly.
#pragma once

#include "sketch/Canvas.h"

#include <QList>
#include <QMetaType>

struct TDrawing {
    enum Kind { Line, Move, Text, Arc };

    Kind kind = Line;
    // Line and clear-pen move: start and end; text: top-left corner;
    // arc: start and end points.
    QPoint from;
    QPoint to;
    // The pen colour; none for a clear-pen move.
    QColor color;
    QString text;
    QRect bounds;

    friend bool operator==(const TDrawing&, const TDrawing&) = default;
};

TDrawing LineDrawing(QPoint from, QPoint to, const QColor& color);
TDrawing MoveDrawing(QPoint from, QPoint to);
TDrawing TextDrawing(QPoint corner, const QString& text, const QColor& color);
TDrawing ArcDrawing(const QRect& bounds, QPoint start, QPoint end, const QColor& color);
// The rectangle between two corners, as arc bounds: (x1, y1) to (x2, y2).
QRect Corners(int x1, int y1, int x2, int y2);

// Readable form for QCOMPARE failure messages.
char* toString(const TDrawing& drawing);

Q_DECLARE_METATYPE(TDrawing)

class TRecordingCanvas : public TCanvas
{
public:
    void LineTo(int x, int y) override;
    void TextOut(int x, int y, const QString& text) override;
    void Arc(const QRect& bounds, const QPoint& start, const QPoint& end) override;

    QList<TDrawing> drawings;
};
