// The map label's painting: its picture as it is, or smoothly scaled.
#include "forms/TMapLabel.h"

#include <QPainter>

TMapLabel::TMapLabel(QWidget* parent) : QLabel(parent)
{
    setScaledContents(true);
}

void TMapLabel::paintEvent(QPaintEvent* event)
{
    const QRect area = contentsRect();
    const QSize target = area.size() * devicePixelRatio();
    // At its own size, disabled or empty, the label draws as QLabel does.
    if (pixmap().isNull() || pixmap().size() == target || !isEnabled()) {
        QLabel::paintEvent(event);
        return;
    }
    if (FScaled.size() != target)
        FScaled =
            pixmap().toImage().scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    FScaled.setDevicePixelRatio(devicePixelRatio());
    QPainter painter(this);
    painter.drawImage(area.topLeft(), FScaled);
}
