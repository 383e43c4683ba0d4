// Compass drawing primitives. Every family routine draws its whole figure
// from fixed positions and leaves a black solid pen at the centre.
#include "sketch/Ugraph.h"

#include "sketch/PenGuard.h"
#include "support/Colours.h"
#include "support/Umath.h"

#include <algorithm>
#include <cmath>

namespace
{

constexpr TPoint Centre(SketchHalf, SketchHalf);
constexpr TPoint CaptionCorner(Centre.x - 5, 10);
constexpr int FrameArcRadius = SketchHalf * 33 / 100;
constexpr int HeadLength = 10;
constexpr int HeadTurn = 180 - 23;
constexpr int HeadOtherTurn = 180 + 23;
constexpr int LeadInLength = SketchHalf;
constexpr int DriftArrowLength = SketchHalf * 6 / 10;

const std::string TrueNorth = "N";
const std::string ChartNorth = "R";
const std::string MagneticNorth = "M";
const std::string CompassNorth = "D";

constexpr TColor CurrentColor = Blue;
constexpr TColor LeewayColor(255, 255, 255);
constexpr TColor VariationColor = Navy;
constexpr TColor DeviationColor = Green;

// bearing + turn in 0..359; the bearing is reduced first so that no
// integer argument overflows.
int Turned(int bearing, int turn)
{
    return NormalizeAngle(NormalizeAngle(bearing) + turn);
}

void MoveToCentre(TCanvas& canvas)
{
    canvas.MoveTo(Centre.x, Centre.y);
}

// Current and leeway: an arrow that runs towards the centre from the side
// the current or wind comes from.
void DrawDriftSketch(TCanvas& canvas, int course, int factorBearing, const TColor& color)
{
    const TPenGuard pen(canvas);
    DrawCompassFrame(canvas, course, TrueNorth);
    canvas.SetPenStyle(TPenStyle::Clear);
    DrawRay(canvas, LeadInLength, Turned(factorBearing, 180));
    canvas.SetPenStyle(TPenStyle::Solid);
    canvas.SetPenColor(color);
    DrawArrow(canvas, DriftArrowLength, factorBearing);
    MoveToCentre(canvas);
}

// Variation and deviation: an arrow from the centre towards the other north.
void DrawOtherNorthSketch(TCanvas& canvas, int course, int angle, int reverse,
                          const std::string& caption, const TColor& color)
{
    const TPenGuard pen(canvas);
    DrawCompassFrame(canvas, course, caption);
    canvas.SetPenStyle(TPenStyle::Solid);
    canvas.SetPenColor(color);
    const int bearing = NormalizeAngle(angle);
    DrawArrow(canvas, CourseArrowLength, reverse == 0 ? bearing : NormalizeAngle(-bearing));
    MoveToCentre(canvas);
}

} // namespace

TPoint RayEnd(TPoint from, int length, int bearing)
{
    // Sine, cosine and product stay in long double and are rounded (halves
    // to even) straight from it: a detour through double moves pixels where
    // the product is close to a half.
    const long double radians = DegToRad(bearing);
    const long double dx = sinl(radians) * static_cast<long double>(length);
    const long double dy = cosl(radians) * static_cast<long double>(length);
    return TPoint(from.x + static_cast<int>(std::llrintl(dx)),
                  from.y - static_cast<int>(std::llrintl(dy)));
}

void DrawRay(TCanvas& canvas, int length, int bearing)
{
    const TPoint end = RayEnd(canvas.PenPos(), length, bearing);
    canvas.LineTo(end.x, end.y);
}

void DrawArrow(TCanvas& canvas, int length, int bearing)
{
    DrawRay(canvas, length, bearing);
    DrawArrowHead(canvas, bearing);
}

void DrawArrowHead(TCanvas& canvas, int bearing)
{
    const TPoint tip = canvas.PenPos();
    DrawRay(canvas, HeadLength, Turned(bearing, HeadTurn));
    canvas.MoveTo(tip.x, tip.y);
    DrawRay(canvas, HeadLength, Turned(bearing, HeadOtherTurn));
    canvas.MoveTo(tip.x, tip.y);
}

TRect ArrowHeadBounds(TPoint tip, int bearing)
{
    const TPoint one = RayEnd(tip, HeadLength, Turned(bearing, HeadTurn));
    const TPoint other = RayEnd(tip, HeadLength, Turned(bearing, HeadOtherTurn));
    const int left = std::min({tip.x, one.x, other.x});
    const int top = std::min({tip.y, one.y, other.y});
    const int right = std::max({tip.x, one.x, other.x});
    const int bottom = std::max({tip.y, one.y, other.y});
    return TRect(left, top, right - left + 1, bottom - top + 1);
}

void DrawCompassFrame(TCanvas& canvas, int course, const std::string& caption)
{
    canvas.TextOut(CaptionCorner.x, CaptionCorner.y, caption);
    MoveToCentre(canvas);
    DrawArrow(canvas, CourseArrowLength, 0);
    const TPoint north = canvas.PenPos();
    MoveToCentre(canvas);
    DrawArrow(canvas, CourseArrowLength, course);
    const TPoint tip = canvas.PenPos();
    canvas.Arc(TRect(Centre.x - FrameArcRadius, Centre.y - FrameArcRadius, 2 * FrameArcRadius,
                     2 * FrameArcRadius),
               tip, north);
    MoveToCentre(canvas);
}

void DrawCurrentSketch(TCanvas& canvas, int course, int factorBearing)
{
    DrawDriftSketch(canvas, course, factorBearing, CurrentColor);
}

void DrawLeewaySketch(TCanvas& canvas, int course, int factorBearing)
{
    DrawDriftSketch(canvas, course, factorBearing, LeewayColor);
}

void DrawVariationSketch(TCanvas& canvas, int course, int angle, int reverse)
{
    DrawOtherNorthSketch(canvas, course, angle, reverse, reverse == 0 ? ChartNorth : MagneticNorth,
                         VariationColor);
}

void DrawDeviationSketch(TCanvas& canvas, int course, int angle, int reverse)
{
    DrawOtherNorthSketch(canvas, course, angle, reverse,
                         reverse == 0 ? MagneticNorth : CompassNorth, DeviationColor);
}
