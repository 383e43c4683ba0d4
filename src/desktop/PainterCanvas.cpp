// Sketch canvas operations mapped onto QPainter calls.
#include "desktop/PainterCanvas.h"

#include "desktop/CoreTypes.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPen>

#include <cmath>
#include <numbers>

namespace
{

// Angle of the ray from centre through point, in degrees counter-clockwise
// from 3 o'clock as seen on screen (y grows downward, hence the flip).
double ScreenAngle(const QPointF& centre, const QPoint& point)
{
    return std::atan2(centre.y() - point.y(), point.x() - centre.x()) * 180.0 / std::numbers::pi;
}

// Whether the rays from the centre of bounds through a and b are the same
// ray. Doubled coordinates keep a half-pixel centre exact.
bool SameRay(const QRect& bounds, const QPoint& a, const QPoint& b)
{
    const long long centreX = 2LL * bounds.x() + bounds.width();
    const long long centreY = 2LL * bounds.y() + bounds.height();
    const long long ax = 2LL * a.x() - centreX;
    const long long ay = 2LL * a.y() - centreY;
    const long long bx = 2LL * b.x() - centreX;
    const long long by = 2LL * b.y() - centreY;
    return ax * by == ay * bx && ax * bx + ay * by > 0;
}

} // namespace

TPainterCanvas::TPainterCanvas(QPainter& painter, const QColor& textColour)
    : m_painter(painter), m_textColour(textColour)
{
}

void TPainterCanvas::UsePen()
{
    if (PenStyle() == TPenStyle::Solid)
        m_painter.setPen(QPen(ToQt(PenColor()), 1));
    else
        m_painter.setPen(Qt::NoPen);
}

void TPainterCanvas::LineTo(int x, int y)
{
    if (PenStyle() == TPenStyle::Solid) {
        UsePen();
        m_painter.drawLine(ToQt(PenPos()), QPoint(x, y));
    }
    MoveTo(x, y);
}

void TPainterCanvas::TextOut(int x, int y, const std::string& utf8)
{
    const QString text = ToQt(utf8);
    const QFontMetrics metrics = m_painter.fontMetrics();
    m_painter.fillRect(QRect(x, y, metrics.horizontalAdvance(text), metrics.height()),
                       m_painter.background());
    m_painter.setPen(QPen(m_textColour, 1));
    m_painter.drawText(QPoint(x, y + metrics.ascent()), text);
}

void TPainterCanvas::Arc(const TRect& coreBounds, const TPoint& coreStart, const TPoint& coreEnd)
{
    const QRect bounds = ToQt(coreBounds);
    const QPoint start = ToQt(coreStart);
    const QPoint end = ToQt(coreEnd);
    const QRectF ellipse(bounds);
    const double startAngle = ScreenAngle(ellipse.center(), start);
    double span = 360.0;
    if (!SameRay(bounds, start, end)) {
        span = std::fmod(ScreenAngle(ellipse.center(), end) - startAngle, 360.0);
        if (span < 0)
            span += 360.0;
    }
    UsePen();
    m_painter.drawArc(ellipse, static_cast<int>(std::lround(startAngle * 16)),
                      static_cast<int>(std::lround(span * 16)));
}
