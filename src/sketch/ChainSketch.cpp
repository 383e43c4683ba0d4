// Layout and drawing of the chain sketch. Every colour is dark enough to
// read on the sketch's white ground.
#include "sketch/ChainSketch.h"

#include "exercise/ChainTexts.h"
#include "sketch/PenGuard.h"
#include "sketch/Ugraph.h"
#include "support/Colours.h"
#include "support/Umath.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace
{
constexpr TPoint CompassCentre(120, 130);
// Staggered lengths keep the captions of close norths and the tips of close
// courses apart.
constexpr int NorthLengths[] = {100, 86, 72};
// A north's caption goes beyond its tip or beside it, at the first place
// clear of every arrow head and of the captions before it.
constexpr int CaptionDistances[] = {12, 18, 24, 30, 36, 42, 48};
constexpr int CaptionTurns[] = {0, 30, -30, 60, -60, 90, -90, 120, -120, 150, -150, 180};
constexpr TRect CompassArea(0, 0, 268, ChainSketchHeight);
// Beh.K.rv., Sejl.K.rv., then the steered course: one line, with a head
// for St.K.rv., St.K.mv. and St.K.dv. each, the longest drawn first.
constexpr int CourseLengths[] = {95, 80, 65, 50, 35};
constexpr int WindLeadIn = 112;
constexpr int WindLength = 50;
constexpr TRect TriangleBox(270, 25, 200, 200);
// A current along the course would run on top of the other two sides: it
// is then drawn this far beside them.
constexpr double FlatTriangle = 6.0;
// Each legend line: a short line in the item's colour, then its text (texts
// take the canvas's text colour).
constexpr TPoint LegendCorner(516, 12);
constexpr int SwatchStart = -26;
constexpr int SwatchEnd = -6;
constexpr int SwatchDrop = 8;
constexpr int LegendLineHeight = 20;

constexpr TColor DarkOrange(176, 88, 0);
constexpr TColor DarkRed(176, 0, 0);
constexpr TColor Olive(112, 112, 0);
constexpr TColor Brown(120, 72, 24);

// A position or velocity in screen axes, before it is rounded to a pixel.
struct ScreenVector {
    double x = 0.0;
    double y = 0.0;

    friend ScreenVector operator+(ScreenVector a, ScreenVector b) { return {a.x + b.x, a.y + b.y}; }
    friend ScreenVector operator-(ScreenVector a, ScreenVector b) { return {a.x - b.x, a.y - b.y}; }
    friend ScreenVector operator*(ScreenVector a, double factor)
    {
        return {a.x * factor, a.y * factor};
    }
};

ChainSketchArrow Ray(TPoint from, int length, int bearing, const TColor& color)
{
    return {from, RayEnd(from, length, bearing), NormalizeAngle(bearing), color};
}

ScreenVector Velocity(double knots, double bearing)
{
    const double radians = bearing * std::numbers::pi / 180.0;
    return {knots * std::sin(radians), -knots * std::cos(radians)};
}

TPoint Pixel(ScreenVector point)
{
    return TPoint(static_cast<int>(std::lround(point.x)), static_cast<int>(std::lround(point.y)));
}

const ChainStepSolution* StepOf(const std::vector<ChainStepSolution>& steps, ChainStep step)
{
    const auto found = std::find_if(steps.cbegin(), steps.cend(),
                                    [step](const auto& solution) { return solution.step == step; });
    return found == steps.cend() ? nullptr : &*found;
}

// The course the chain gives or finds, by name.
int CourseValue(const Chain& chain, const std::vector<ChainStepSolution>& steps, ChainCourse course)
{
    if (course == GivenCourseOf(chain.direction))
        return chain.givenCourse;
    for (const ChainStepSolution& step : steps) {
        if (step.toCourse == course)
            return step.course;
    }
    return 0;
}

void LayOutTriangle(ChainSketchLayout& layout, const Chain& chain, const CurrentTriangle& triangle)
{
    // Knots on screen axes, then one scale that fits the whole triangle.
    const ScreenVector water = Velocity(chain.Speed(), triangle.waterCourse);
    const ScreenVector ground = water + Velocity(chain.CurrentRate(), chain.currentSet);
    const double left = std::min({0.0, water.x, ground.x});
    const double right = std::max({0.0, water.x, ground.x});
    const double top = std::min({0.0, water.y, ground.y});
    const double bottom = std::max({0.0, water.y, ground.y});
    const double width = TriangleBox.width;
    const double height = TriangleBox.height;
    const double scale =
        std::min(width / std::max(right - left, 1e-9), height / std::max(bottom - top, 1e-9));
    const ScreenVector centre{TriangleBox.x + width / 2.0, TriangleBox.y + height / 2.0};
    const ScreenVector shift =
        centre - ScreenVector{(left + right) / 2.0, (top + bottom) / 2.0} * scale;
    const TPoint origin = Pixel(shift);
    const TPoint waterTip = Pixel(shift + water * scale);
    const TPoint groundTip = Pixel(shift + ground * scale);
    layout.water = {origin, waterTip, RoundCourse(triangle.waterCourse), Teal};
    layout.current = {waterTip, groundTip, chain.currentSet, Blue};
    layout.ground = {origin, groundTip, RoundCourse(triangle.groundCourse), Purple};

    // How far the water's tip lies from the line over the ground.
    const ScreenVector groundSide{static_cast<double>(groundTip.x - origin.x),
                                  static_cast<double>(groundTip.y - origin.y)};
    const ScreenVector waterSide{static_cast<double>(waterTip.x - origin.x),
                                 static_cast<double>(waterTip.y - origin.y)};
    const double groundLength = std::hypot(groundSide.x, groundSide.y);
    const double apart =
        groundLength < 1.0
            ? 0.0
            : std::abs(groundSide.x * waterSide.y - groundSide.y * waterSide.x) / groundLength;
    if (apart < FlatTriangle) {
        const TPoint beside =
            RayEnd(TPoint(0, 0), static_cast<int>(FlatTriangle), chain.currentSet + 90);
        layout.current.from = layout.current.from + beside;
        layout.current.to = layout.current.to + beside;
    }
}

TRect CaptionBox(TPoint corner)
{
    return TRect(corner.x, corner.y, ChainCaptionWidth, ChainCaptionHeight);
}

bool Overlap(const TRect& a, const TRect& b)
{
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
}

bool Inside(const TRect& inner, const TRect& outer)
{
    return inner.x >= outer.x && inner.y >= outer.y &&
           inner.x + inner.width <= outer.x + outer.width &&
           inner.y + inner.height <= outer.y + outer.height;
}

// Beyond the tip if that is clear, else the nearest clear place around it.
TPoint PlaceCaption(const ChainSketchArrow& north, const std::vector<TRect>& taken)
{
    const TPoint half(ChainCaptionWidth / 2, ChainCaptionHeight / 2);
    TPoint first;
    bool found = false;
    for (int distance : CaptionDistances) {
        for (int turn : CaptionTurns) {
            const TPoint corner = RayEnd(north.to, distance, north.bearing + turn) - half;
            if (!found) {
                first = corner;
                found = true;
            }
            const TRect box = CaptionBox(corner);
            const bool clear = std::none_of(taken.cbegin(), taken.cend(),
                                            [&box](const TRect& r) { return Overlap(r, box); });
            if (clear && Inside(box, CompassArea))
                return corner;
        }
    }
    return first;
}

void DrawSketchArrow(TCanvas& canvas, const ChainSketchArrow& arrow)
{
    canvas.SetPenColor(arrow.color);
    canvas.MoveTo(arrow.from.x, arrow.from.y);
    canvas.LineTo(arrow.to.x, arrow.to.y);
    DrawArrowHead(canvas, arrow.bearing);
}

void DrawSketchText(TCanvas& canvas, const ChainSketchText& text)
{
    canvas.SetPenColor(text.color);
    canvas.TextOut(text.corner.x, text.corner.y, text.text);
}
} // namespace

ChainSketchLayout LayOutChainSketch(const Chain& chain, const std::vector<ChainStepSolution>& steps)
{
    ChainSketchLayout layout;
    const ChainStepSolution* deviationStep = StepOf(steps, ChainStep::Deviation);
    const int deviation = deviationStep ? deviationStep->reading.rounded : 0;
    const struct {
        int bearing;
        TColor color;
        std::string caption;
        std::string legend;
    } norths[] = {
        {0, Black, "N", "N retvisende nord"},
        {chain.variation, Navy, "M", "M misvisende nord"},
        {chain.variation + deviation, Green, "D", "D kompassets nord"},
    };
    for (std::size_t i = 0; i < std::size(norths); ++i) {
        layout.norths.push_back(
            Ray(CompassCentre, NorthLengths[i], norths[i].bearing, norths[i].color));
    }

    // The steered course lies along one line: St.K.rv.'s bearing from true
    // north, the others are the same direction read from M and D.
    const int steered = CourseValue(chain, steps, ChainCourse::StKrv);
    const struct {
        ChainCourse course;
        TColor color;
        int bearing;
    } courses[] = {
        {ChainCourse::BehKrv, Purple, CourseValue(chain, steps, ChainCourse::BehKrv)},
        {ChainCourse::SejlKrv, Teal, CourseValue(chain, steps, ChainCourse::SejlKrv)},
        {ChainCourse::StKrv, DarkOrange, steered},
        {ChainCourse::StKmv, DarkRed, steered},
        {ChainCourse::StKdv, Olive, steered},
    };
    for (std::size_t i = 0; i < std::size(courses); ++i) {
        layout.courses.push_back(
            Ray(CompassCentre, CourseLengths[i], courses[i].bearing, courses[i].color));
    }

    const int downwind = chain.DownwindBearing();
    const TPoint windStart = RayEnd(CompassCentre, WindLeadIn, downwind + 180);
    layout.wind = Ray(windStart, WindLength, downwind, Brown);

    std::vector<TRect> taken;
    for (const std::vector<ChainSketchArrow>* arrows : {&layout.norths, &layout.courses}) {
        for (const ChainSketchArrow& arrow : *arrows)
            taken.push_back(ArrowHeadBounds(arrow.to, arrow.bearing));
    }
    taken.push_back(ArrowHeadBounds(layout.wind.to, layout.wind.bearing));
    for (std::size_t i = 0; i < std::size(norths); ++i) {
        const TPoint corner = PlaceCaption(layout.norths[i], taken);
        taken.push_back(CaptionBox(corner));
        layout.northCaptions.push_back({corner, norths[i].caption, norths[i].color});
    }

    const ChainStepSolution* currentStep = StepOf(steps, ChainStep::Current);
    if (currentStep)
        LayOutTriangle(layout, chain, currentStep->triangle);

    std::vector<std::pair<std::string, TColor>> legend;
    for (const auto& course : courses)
        legend.push_back({NamedCourseText(course.course, CourseValue(chain, steps, course.course)),
                          course.color});
    for (const auto& north : norths)
        legend.push_back({north.legend, north.color});
    legend.push_back({"Vinden fra " + chain.windPoint, Brown});
    legend.push_back({"Strøm " + KnotsText(chain.currentRateTenths), Blue});
    if (currentStep) {
        legend.push_back({"Over grunden " + KnotsText(static_cast<int>(std::lround(
                                                currentStep->triangle.groundSpeed * 10.0))),
                          Purple});
    }
    int y = LegendCorner.y;
    for (const auto& [text, color] : legend) {
        layout.legend.push_back({TPoint(LegendCorner.x, y), text, color});
        y += LegendLineHeight;
    }
    return layout;
}

void DrawChainSketch(TCanvas& canvas, const ChainSketchLayout& layout)
{
    const TPenGuard pen(canvas);
    canvas.SetPenStyle(TPenStyle::Solid);
    for (const ChainSketchArrow& north : layout.norths)
        DrawSketchArrow(canvas, north);
    for (const ChainSketchText& caption : layout.northCaptions)
        DrawSketchText(canvas, caption);
    DrawSketchArrow(canvas, layout.wind);
    for (const ChainSketchArrow& course : layout.courses)
        DrawSketchArrow(canvas, course);
    // The current last, so nothing covers it.
    for (const ChainSketchArrow* side : {&layout.water, &layout.ground, &layout.current})
        DrawSketchArrow(canvas, *side);
    for (const ChainSketchText& line : layout.legend) {
        canvas.SetPenColor(line.color);
        canvas.MoveTo(line.corner.x + SwatchStart, line.corner.y + SwatchDrop);
        canvas.LineTo(line.corner.x + SwatchEnd, line.corner.y + SwatchDrop);
        DrawSketchText(canvas, line);
    }
}
