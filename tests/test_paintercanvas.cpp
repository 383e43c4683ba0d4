// The sketch rendered through QPainter: pixels that only the right arc
// direction, pen style and colour give. With STEVNARO_DUMP_SKETCHES set the
// rendered images are written to /tmp/sketch-*.png for a look.
#include "desktop/PainterCanvas.h"
#include "helpers/KnownExercises.h"
#include "sketch/ExerciseSketch.h"
#include "sketch/Ugraph.h"

#include <QImage>
#include <QMap>
#include <QPainter>
#include <QTest>

namespace
{

// Every rendered image starts as a sheet of this colour and the painter's background matches it,
// so opaque text cells leave no patch of their own.
const QColor ButtonFace(240, 240, 240);
const QColor Black(0, 0, 0);
const QColor Red(255, 0, 0);
const QColor Blue(0, 0, 255);
const QColor White(255, 255, 255);
const QColor Navy(0, 0, 128);
const QColor Green(0, 128, 0);

// Draws the exercise first and the answer over it, so one image shows both and a row in
// pixels_data may ask for either.
QImage RenderAnswered(const ExerciseState& state)
{
    // RGB32 has no transparency, so pixelColor gives opaque colours that can equal the constants
    // above exactly.
    QImage image(SketchSize, SketchSize, QImage::Format_RGB32);
    image.fill(ButtonFace);
    QPainter painter(&image);
    painter.setBackground(ButtonFace);
    TPainterCanvas canvas(painter);
    DrawSketch(canvas, state);
    DrawAnswer(canvas, state);
    return image;
}

// Rasterisation is the toolkit's business: look one pixel around.
bool ColourNear(const QImage& image, QPoint point, const QColor& color)
{
    // The nine pixels around the point are compared for the exact colour. A row expecting absence
    // is therefore the stricter one: none of the nine may match.
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (image.pixelColor(point + QPoint(dx, dy)) == color)
                return true;
    return false;
}

} // namespace

// Each sketch is rendered once in initTestCase and kept by name; pixels then runs once per row of
// pixels_data and only reads the stored images. captionOnOpaqueBackground draws an image of its
// own.
class TestPainterCanvas : public QObject
{
    Q_OBJECT

    QMap<QString, QImage> m_images;

private slots:
    void initTestCase()
    {
        // The keys must match the image names in pixels_data: value() gives a null image for an
        // unknown name, and no colour is found there.
        m_images.insert("current", RenderAnswered(SketchedExercise(0, 50, 135, 57)));
        m_images.insert("leeway", RenderAnswered(SketchedExercise(2, 200, 45, 190)));
        m_images.insert("variation", RenderAnswered(SketchedExercise(4, 30, 20, 10)));
        m_images.insert("deviation", RenderAnswered(SketchedExercise(7, 100, -5, 95)));
        // The right course is 20 less 20, so the answer's sweep is 0 degrees: the edge case where
        // a whole circle is expected instead of an empty arc.
        m_images.insert("fullcircle", RenderAnswered(SketchedExercise(4, 20, 20, 0)));
        // A failed save fails initTestCase, and Qt Test then runs none of the test functions.
        if (qEnvironmentVariableIsSet("STEVNARO_DUMP_SKETCHES")) {
            for (auto it = m_images.cbegin(); it != m_images.cend(); ++it)
                QVERIFY(it.value().save(QStringLiteral("/tmp/sketch-%1.png").arg(it.key())));
        }
    }

    void pixels_data()
    {
        // Points are in image pixels with the centre at (100, 100). A bearing b on radius r lies
        // at (100 + r sin b, 100 - r cos b): bearing 25 on radius 33 gives (114, 70).
        QTest::addColumn<QString>("image");
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<QColor>("color");
        QTest::addColumn<bool>("present");
        // Points on the frame circle (radius 33) and the answer circle (25).
        QTest::addRow("course 50 arc passes bearing 25")
            << "current" << QPoint(114, 70) << Black << true;
        // Bearing 200 lies outside the short way from north to 50, so black here would mean the
        // arc ran in the wrong direction.
        QTest::addRow("course 50 arc misses bearing 200")
            << "current" << QPoint(89, 131) << Black << false;
        // On bearing 315 from the centre, opposite the 135 given to the exercise; the next row
        // looks nearer the centre on the same diagonal.
        QTest::addRow("current arrow is blue") << "current" << QPoint(50, 50) << Blue << true;
        QTest::addRow("current lead-in is unseen") << "current" << QPoint(85, 85) << Black << false;
        // Lies 32 right and 21 up from the centre, which is bearing 57, the answer's own course.
        QTest::addRow("current answer arrow is red") << "current" << QPoint(132, 79) << Red << true;
        QTest::addRow("course 200 arc passes bearing 100")
            << "leeway" << QPoint(132, 106) << Black << true;
        QTest::addRow("course 200 arc misses bearing 280")
            << "leeway" << QPoint(67, 94) << Black << false;
        QTest::addRow("leeway arrow is white") << "leeway" << QPoint(50, 150) << White << true;
        QTest::addRow("leeway lead-in is unseen") << "leeway" << QPoint(85, 115) << Black << false;
        QTest::addRow("variation arrow is navy") << "variation" << QPoint(113, 65) << Navy << true;
        // Counter-clockwise from the course back to the second north: the
        // sweep is the right course, 10 degrees here.
        QTest::addRow("answer arc spans the right course")
            << "variation" << QPoint(111, 77) << Red << true;
        QTest::addRow("answer arc does not go the long way round")
            << "variation" << QPoint(91, 123) << Red << false;
        // Bearing 5 from the centre for a correction of -5, so the answer arc runs from 100 back
        // to 5 and spans 95 degrees.
        QTest::addRow("deviation arrow is green")
            << "deviation" << QPoint(103, 63) << Green << true;
        QTest::addRow("answer arc from course 100 passes bearing 50")
            << "deviation" << QPoint(119, 84) << Red << true;
        QTest::addRow("answer arc from course 100 misses bearing 180")
            << "deviation" << QPoint(100, 125) << Red << false;
        // Left and bottom are bearings 270 and 180; an arc of no length would leave both without
        // red.
        QTest::addRow("right course 0 gives the whole circle, left")
            << "fullcircle" << QPoint(75, 100) << Red << true;
        QTest::addRow("right course 0 gives the whole circle, bottom")
            << "fullcircle" << QPoint(100, 125) << Red << true;
    }

    void pixels()
    {
        QFETCH(QString, image);
        QFETCH(QPoint, point);
        QFETCH(QColor, color);
        QFETCH(bool, present);

        QCOMPARE(ColourNear(m_images.value(image), point, color), present);
    }

    void captionOnOpaqueBackground()
    {
        // Yellow differs from the image's fill, the text's blue and the pen's red, so each pixel
        // tells which of them it came from.
        const QColor background(255, 255, 0);
        QImage image(SketchSize, SketchSize, QImage::Format_RGB32);
        image.fill(ButtonFace);
        QPainter painter(&image);
        painter.setBackground(background);
        // The letter takes the font's colour, whatever the pen's.
        const QColor textColour(0, 0, 255);
        TPainterCanvas canvas(painter, textColour);
        // Set after the canvas got its text colour, to show that a later pen change does not reach
        // the letter.
        canvas.SetPenColor(TColor(255, 0, 0));
        canvas.TextOut(95, 10, "N");
        painter.end();

        // (95, 10) is the cell's top left corner and belongs to it; the pixels just left of it and
        // just above it must keep the fill.
        QCOMPARE(image.pixelColor(95, 10), background);
        QCOMPARE(image.pixelColor(94, 10), ButtonFace);
        QCOMPARE(image.pixelColor(95, 9), ButtonFace);
        // Glyph edges are smoothed: any blue pixel in the cell is ink.
        bool inked = false;
        // Blending blue ink into yellow keeps red and green equal, so smoothing alone cannot look
        // like the pen's red, which needs high red with low green.
        bool penColoured = false;
        for (int y = 10; y < 30; ++y) {
            for (int x = 95; x < 110; ++x) {
                const QColor pixel = image.pixelColor(x, y);
                inked = inked || (pixel.blue() > 128 && pixel.red() < 128);
                penColoured = penColoured || (pixel.red() > 128 && pixel.green() < 128);
            }
        }
        QVERIFY(inked);
        QVERIFY(!penColoured);
    }
};

// Drawing text needs a GUI application for its fonts, which this macro sets up.
QTEST_MAIN(TestPainterCanvas)
#include "test_paintercanvas.moc"
