// Compass drawing primitives: the rays, arrows and frame of the 200 x 200
// exercise sketch, and one routine per exercise family.
#pragma once

#include "sketch/Canvas.h"

#include <string>

// The drawing area is square; every size derives from its half.
constexpr int SketchSize = 200;
constexpr int SketchHalf = SketchSize / 2;
// The north arrow is as long as the course arrow.
constexpr int CourseArrowLength = SketchHalf * 75 / 100;

// The ground the sketch is drawn on: grey, so that the white leeway arrow shows.
constexpr TColor SketchBackground{192, 192, 192};

// Where a ray of the given length and bearing from a point ends.
TPoint RayEnd(TPoint from, int length, int bearing);
// A line of the given length from the pen position; the pen ends at its far end.
void DrawRay(TCanvas& canvas, int length, int bearing);
// A ray with a two-stroke head; the pen ends at the tip.
void DrawArrow(TCanvas& canvas, int length, int bearing);
// The two-stroke head of an arrow of the given bearing whose tip is the pen
// position; the pen ends at the tip.
void DrawArrowHead(TCanvas& canvas, int bearing);
// The smallest rectangle that holds an arrow head drawn at tip.
TRect ArrowHeadBounds(TPoint tip, int bearing);
// Caption letter, north arrow, course arrow and the arc between them.
void DrawCompassFrame(TCanvas& canvas, int course, const std::string& caption);
void DrawCurrentSketch(TCanvas& canvas, int course, int factorBearing);
void DrawLeewaySketch(TCanvas& canvas, int course, int factorBearing);
// reverse: 0 from the chart towards the compass, anything else back.
void DrawVariationSketch(TCanvas& canvas, int course, int angle, int reverse);
void DrawDeviationSketch(TCanvas& canvas, int course, int angle, int reverse);
