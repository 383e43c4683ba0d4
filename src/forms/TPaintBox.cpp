// Hands the paint box's painter, set up for opaque text, to its owner.
#include "forms/TPaintBox.h"

#include <QPainter>

TPaintBox::TPaintBox(QWidget* parent) : QWidget(parent)
{
    // Cleared to its window colour before every paint.
    setAutoFillBackground(true);
}

void TPaintBox::paintEvent(QPaintEvent*)
{
    if (!OnPaint)
        return;
    QPainter painter(this);
    painter.setFont(font());
    painter.setBackground(palette().color(QPalette::Window));
    painter.setBackgroundMode(Qt::OpaqueMode);
    OnPaint(painter);
}
