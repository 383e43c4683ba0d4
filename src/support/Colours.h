// The program's named colours, one definition each for every window, sketch
// and plot that draws in them.
#pragma once

#include <QColor>

inline const QColor Black(0, 0, 0);
inline const QColor Navy(0, 0, 128);
inline const QColor Green(0, 128, 0);
inline const QColor Teal(0, 128, 128);
inline const QColor Purple(128, 0, 128);
inline const QColor Grey(128, 128, 128);
inline const QColor Red(255, 0, 0);
inline const QColor Blue(0, 0, 255);
inline const QColor Aqua(0, 255, 255);
// The marks of the chain, bearing and swinging windows: darker than the
// drill's green and red, so each reads at 4.5:1 on the window.
inline const QColor MarkRight(0, 112, 0);
inline const QColor MarkWrong(192, 0, 0);
