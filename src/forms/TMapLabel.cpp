// The map label's painting: its picture as it is, or smoothly scaled.
#include "forms/TMapLabel.h"

#include <QPainter>

namespace
{
QImage Scaled(const QImage& picture, const QSize& size)
{
    return picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}
} // namespace

TMapLabel::TMapLabel(QWidget* parent) : QLabel(parent)
{
    setScaledContents(true);
}

void TMapLabel::PrepareScaled(const QSize& size)
{
    // An image is shared by reference counting, so the copy handed over
    // costs nothing and the thread only reads it.
    FPending =
        std::async(std::launch::async, Scaled, pixmap().toImage(), size * devicePixelRatio());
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
    if (FPending.valid())
        FScaled = FPending.get();
    if (FScaled.size() != target)
        FScaled = Scaled(pixmap().toImage(), target);
    FScaled.setDevicePixelRatio(devicePixelRatio());
    QPainter painter(this);
    painter.drawImage(area.topLeft(), FScaled);
}
