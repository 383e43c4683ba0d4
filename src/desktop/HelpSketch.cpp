// Reading a help figure's address and drawing the figure.
#include "desktop/HelpSketch.h"

#include "desktop/CoreTypes.h"
#include "desktop/PainterCanvas.h"
#include "sketch/Ugraph.h"

#include <QFont>
#include <QPainter>

HelpSketch ReadSketchAddress(const QUrl& address)
{
    return SketchFromAddress(ToCore(address.path()));
}

QImage RenderHelpSketch(const HelpSketch& sketch, const QColor& text)
{
    QImage image(SketchSize, SketchSize, QImage::Format_RGB32);
    image.fill(ToQt(SketchBackground));
    QPainter painter(&image);
    QFont font(QStringLiteral("System"));
    font.setPixelSize(13);
    painter.setFont(font);
    painter.setBackground(ToQt(SketchBackground));
    painter.setBackgroundMode(Qt::OpaqueMode);
    TPainterCanvas canvas(painter, text);
    DrawHelpSketch(canvas, sketch);
    return image;
}
