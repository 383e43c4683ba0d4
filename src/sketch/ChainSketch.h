// The sketch of a whole chain: the three norths and the courses from one
// centre with the wind, the current triangle to scale beside it, and a
// legend in the same colours. Laid out once, then drawn on a canvas.
#pragma once

#include "exercise/Chain.h"
#include "sketch/Canvas.h"

#include <string>
#include <vector>

constexpr int ChainSketchWidth = 700;
constexpr int ChainSketchHeight = 250;
// The room a north's one-letter caption is given, clear of arrow heads.
constexpr int ChainCaptionWidth = 14;
constexpr int ChainCaptionHeight = 18;

struct ChainSketchArrow {
    TPoint from;
    TPoint to;
    int bearing = 0;
    TColor color;
};

// A text and the colour of what it names: the pen's colour as it is drawn,
// and in the legend a short line before it.
struct ChainSketchText {
    TPoint corner;
    std::string text;
    TColor color;
};

struct ChainSketchLayout {
    // The norths (true, magnetic, compass), the courses (Beh.K.rv.,
    // Sejl.K.rv., St.K.rv., St.K.mv., St.K.dv.) and the wind, around one
    // centre.
    std::vector<ChainSketchArrow> norths;
    std::vector<ChainSketchText> northCaptions;
    std::vector<ChainSketchArrow> courses;
    ChainSketchArrow wind;
    // The current triangle: through the water, the current from its tip,
    // and over the ground from the start to the current's tip.
    ChainSketchArrow water;
    ChainSketchArrow current;
    ChainSketchArrow ground;
    std::vector<ChainSketchText> legend;
};

// The sketch geometry of a chain from its worked steps (SolveChain).
ChainSketchLayout LayOutChainSketch(const Chain& chain,
                                    const std::vector<ChainStepSolution>& steps);

// Draws the layout; the pen ends black and solid.
void DrawChainSketch(TCanvas& canvas, const ChainSketchLayout& layout);
