// The program's named colours, one definition each for every window, sketch
// and plot that draws in them.
#pragma once

#include "sketch/Canvas.h"

inline constexpr TColor Black(0, 0, 0);
inline constexpr TColor Navy(0, 0, 128);
inline constexpr TColor Green(0, 128, 0);
inline constexpr TColor Teal(0, 128, 128);
inline constexpr TColor Purple(128, 0, 128);
inline constexpr TColor Grey(128, 128, 128);
inline constexpr TColor Red(255, 0, 0);
inline constexpr TColor Blue(0, 0, 255);
inline constexpr TColor Aqua(0, 255, 255);
// The marks of the chain, bearing and swinging windows: darker than the
// drill's green and red, so each reads at 4.5:1 on the window.
inline constexpr TColor MarkRight(0, 112, 0);
inline constexpr TColor MarkWrong(192, 0, 0);
