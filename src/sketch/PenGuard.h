// The pen's resting state between drawing routines, and the guard that puts
// it back when a routine ends, so no routine leaks its colour into the next.
#pragma once

#include "sketch/Canvas.h"

constexpr TColor RestingPenColor{0, 0, 0};

class TPenGuard
{
public:
    explicit TPenGuard(TCanvas& canvas) : m_canvas(canvas) {}
    ~TPenGuard()
    {
        m_canvas.SetPenColor(RestingPenColor);
        m_canvas.SetPenStyle(TPenStyle::Solid);
    }
    TPenGuard(const TPenGuard&) = delete;
    TPenGuard& operator=(const TPenGuard&) = delete;

private:
    TCanvas& m_canvas;
};
