// Recording sketch canvas for the drawing tests.
#include "helpers/RecordingCanvas.h"

#include <QTest>

TDrawing LineDrawing(QPoint from, QPoint to, const QColor& color)
{
    return {TDrawing::Line, from, to, color, {}, {}};
}

TDrawing MoveDrawing(QPoint from, QPoint to)
{
    return {TDrawing::Move, from, to, {}, {}, {}};
}

TDrawing TextDrawing(QPoint corner, const QString& text, const QColor& color)
{
    return {TDrawing::Text, corner, {}, color, text, {}};
}

TDrawing ArcDrawing(const QRect& bounds, QPoint start, QPoint end, const QColor& color)
{
    return {TDrawing::Arc, start, end, color, {}, bounds};
}

QRect Corners(int x1, int y1, int x2, int y2)
{
    return QRect(x1, y1, x2 - x1, y2 - y1);
}

char* toString(const TDrawing& drawing)
{
    const auto point = [](QPoint p) { return QStringLiteral("(%1, %2)").arg(p.x()).arg(p.y()); };
    const QString color = drawing.color.isValid() ? drawing.color.name() : QStringLiteral("none");
    QString text;
    switch (drawing.kind) {
    case TDrawing::Line:
        text = QStringLiteral("line %1-%2 %3").arg(point(drawing.from), point(drawing.to), color);
        break;
    case TDrawing::Move:
        text = QStringLiteral("move %1-%2").arg(point(drawing.from), point(drawing.to));
        break;
    case TDrawing::Text:
        text = QStringLiteral("text \"%1\" at %2 %3").arg(drawing.text, point(drawing.from), color);
        break;
    case TDrawing::Arc: {
        const QRect& b = drawing.bounds;
        text = QStringLiteral("arc in %1-%2 from %3 to %4 %5")
                   .arg(point(b.topLeft()), point(QPoint(b.x() + b.width(), b.y() + b.height())),
                        point(drawing.from), point(drawing.to), color);
        break;
    }
    }
    return QTest::toString(text);
}

void TRecordingCanvas::LineTo(int x, int y)
{
    const QPoint to(x, y);
    if (PenStyle() == TPenStyle::Solid)
        drawings.append(LineDrawing(PenPos(), to, PenColor()));
    else
        drawings.append(MoveDrawing(PenPos(), to));
    MoveTo(x, y);
}

void TRecordingCanvas::TextOut(int x, int y, const QString& text)
{
    drawings.append(TextDrawing(QPoint(x, y), text, PenColor()));
}

void TRecordingCanvas::Arc(const QRect& bounds, const QPoint& start, const QPoint& end)
{
    if (PenStyle() == TPenStyle::Solid)
        drawings.append(ArcDrawing(bounds, start, end, PenColor()));
}
