// Recording sketch canvas for the drawing tests.
#include "helpers/RecordingCanvas.h"

#include <QTest>

namespace
{
QString PointText(TPoint p)
{
    return QStringLiteral("(%1, %2)").arg(p.x).arg(p.y);
}

// Two hex digits a channel, padded with 0: red 255, green 0, blue 10 gives "#ff000a".
QString ColorText(const TColor& color)
{
    return QStringLiteral("#%1%2%3")
        .arg(color.red, 2, 16, QLatin1Char('0'))
        .arg(color.green, 2, 16, QLatin1Char('0'))
        .arg(color.blue, 2, 16, QLatin1Char('0'));
}
} // namespace

// This and the next three functions leave the fields a kind does not use at their defaults. That
// matters because the comparison of TDrawing takes in every field, and the canvas builds its
// records with these same functions.
TDrawing LineDrawing(TPoint from, TPoint to, const TColor& color)
{
    return {TDrawing::Line, from, to, color, {}, {}};
}

TDrawing MoveDrawing(TPoint from, TPoint to)
{
    // No colour is kept, so the pen colour at the time of a move cannot make a comparison fail.
    return {TDrawing::Move, from, to, {}, {}, {}};
}

TDrawing TextDrawing(TPoint corner, const std::string& text, const TColor& color)
{
    return {TDrawing::Text, corner, {}, color, text, {}};
}

TDrawing ArcDrawing(const TRect& bounds, TPoint start, TPoint end, const TColor& color)
{
    return {TDrawing::Arc, start, end, color, {}, bounds};
}

TRect Corners(int x1, int y1, int x2, int y2)
{
    // TRect takes a corner and a size: (10, 20) to (50, 80) gives x 10, y 20, width 40, height 60.
    return TRect(x1, y1, x2 - x1, y2 - y1);
}

// The text is allocated by QTest::toString, and whoever calls this directly must free it with
// delete[].
char* toString(const TDrawing& drawing)
{
    const QString color = ColorText(drawing.color);
    QString text;
    switch (drawing.kind) {
    case TDrawing::Line:
        text = QStringLiteral("line %1-%2 %3")
                   .arg(PointText(drawing.from), PointText(drawing.to), color);
        break;
    case TDrawing::Move:
        text = QStringLiteral("move %1-%2").arg(PointText(drawing.from), PointText(drawing.to));
        break;
    case TDrawing::Text:
        // All three values go into one arg call, so a "%2" inside the drawn text is not taken for
        // a placeholder.
        text = QStringLiteral("text \"%1\" at %2 %3")
                   .arg(QString::fromStdString(drawing.text), PointText(drawing.from), color);
        break;
    case TDrawing::Arc: {
        const TRect& b = drawing.bounds;
        // Adds the size back to the corner, so the message shows the two points that Corners
        // takes.
        text =
            QStringLiteral("arc in %1-%2 from %3 to %4 %5")
                .arg(PointText(TPoint(b.x, b.y)), PointText(TPoint(b.x + b.width, b.y + b.height)),
                     PointText(drawing.from), PointText(drawing.to), color);
        break;
    }
    }
    return QTest::toString(text);
}

char* toString(const TPoint& point)
{
    return QTest::toString(PointText(point));
}

char* toString(const TColor& color)
{
    return QTest::toString(ColorText(color));
}

void TRecordingCanvas::LineTo(int x, int y)
{
    const TPoint to(x, y);
    // Any style other than Solid is recorded as a move.
    if (PenStyle() == TPenStyle::Solid)
        drawings.append(LineDrawing(PenPos(), to, PenColor()));
    else
        drawings.append(MoveDrawing(PenPos(), to));
    // Has to follow the recording, since PenPos() is still the start of the line until here; the
    // next LineTo then goes on from this end.
    MoveTo(x, y);
}

void TRecordingCanvas::TextOut(int x, int y, const std::string& text)
{
    drawings.append(TextDrawing(TPoint(x, y), text, PenColor()));
}

void TRecordingCanvas::Arc(const TRect& bounds, const TPoint& start, const TPoint& end)
{
    // With any other pen style an arc leaves no record at all, not even a move.
    if (PenStyle() == TPenStyle::Solid)
        drawings.append(ArcDrawing(bounds, start, end, PenColor()));
}
