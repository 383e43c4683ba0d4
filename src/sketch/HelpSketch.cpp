// Reading a help figure's address and drawing the figure.
#include "sketch/HelpSketch.h"

#include "sketch/ExerciseSketch.h"
#include "sketch/PainterCanvas.h"
#include "sketch/Ugraph.h"

#include <QFont>
#include <QPainter>
#include <QUrlQuery>

namespace
{
// A missing or unreadable number becomes 0. The remainder keeps the sign, so 725 gives 5 and -450
// gives -90.
int SketchAngle(const QUrlQuery& query, const QString& key)
{
    return query.queryItemValue(key).toInt() % 360;
}
} // namespace

HelpSketch ReadSketchAddress(const QUrl& address)
{
    // With no "?" in the address, everything after "sketch:" is the URL's path, and its query part
    // would be empty.
    const QUrlQuery query(address.path());
    HelpSketch sketch;
    sketch.exercise.FExerciseType = query.queryItemValue(QStringLiteral("type")).toUInt();
    sketch.exercise.FGivenCourse = SketchAngle(query, QStringLiteral("course"));
    sketch.exercise.FFactorAngle = SketchAngle(query, QStringLiteral("factor"));
    sketch.exercise.FRightCourse = SketchAngle(query, QStringLiteral("right"));
    sketch.answered = query.queryItemValue(QStringLiteral("answered")) == QLatin1String("1");
    return sketch;
}

QImage RenderHelpSketch(const HelpSketch& sketch, const QColor& text)
{
    // A new QImage holds uninitialised pixels, so the fill must come before any drawing.
    QImage image(SketchSize, SketchSize, QImage::Format_RGB32);
    image.fill(SketchBackground);
    QPainter painter(&image);
    QFont font(QStringLiteral("System"));
    font.setPixelSize(13);
    painter.setFont(font);
    painter.setBackground(SketchBackground);
    painter.setBackgroundMode(Qt::OpaqueMode);
    TPainterCanvas canvas(painter, text);
    DrawSketch(canvas, sketch.exercise);
    // The answer starts from the pen position DrawSketch leaves, so both calls share one canvas
    // and keep this order.
    if (sketch.answered)
        DrawAnswer(canvas, sketch.exercise);
    return image;
}
