#include "forms/TPaintBox.h"

#include <QPainter>

TPaintBox::TPaintBox(QWidget* parent) : QWidget(parent)
{
    // Cleared to the button face before every paint.
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, colours.color(QPalette::Button));
    setPalette(colours);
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
