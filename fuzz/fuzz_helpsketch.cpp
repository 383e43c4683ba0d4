// Any text as the address of a help figure: the exercise read from it, by
// way of a URL as the help viewer hands it over or as the bare text after
// "sketch:" as the web edition does, has its angles within one turn, and
// drawing it gives a whole figure without overflow or a stray write.
#include "Require.h"
#include "desktop/HelpSketch.h"
#include "sketch/SvgCanvas.h"
#include "sketch/Ugraph.h"

#include <QGuiApplication>

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Text needs fonts, and fonts an application object.
    static int argc = 3;
    static char name[] = "fuzz_helpsketch";
    static char option[] = "-platform";
    static char platform[] = "offscreen";
    static char* argv[] = {name, option, platform, nullptr};
    static QGuiApplication application(argc, argv);

    const QString text =
        QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const HelpSketch sketch = ReadSketchAddress(QUrl(QStringLiteral("sketch:") + text));
    const HelpSketch bare = SketchFromAddress(
        std::string(reinterpret_cast<const char*>(data), static_cast<std::size_t>(size)));
    for (const HelpSketch& read : {sketch, bare}) {
        for (int angle :
             {read.exercise.FGivenCourse, read.exercise.FFactorAngle, read.exercise.FRightCourse})
            Require(angle > -360 && angle < 360, "SketchFromAddress: angles within one turn");
    }
    const QImage figure = RenderHelpSketch(sketch, Qt::black);
    Require(figure.size() == QSize(SketchSize, SketchSize), "RenderHelpSketch: a whole figure");
    TSvgCanvas svg(SketchSize, SketchSize, SketchBackground);
    DrawHelpSketch(svg, bare);
    Require(svg.Svg().ends_with("</svg>\n"), "DrawHelpSketch: a whole document");
    return 0;
}
