// The help file's compass figures on the desktop: a figure's address as the
// help viewer hands it over, and the figure as an image.
#pragma once

#include "sketch/SketchAddress.h"

#include <QColor>
#include <QImage>
#include <QUrl>

// The exercise a "sketch:" address describes.
HelpSketch ReadSketchAddress(const QUrl& address);

// The figure as the main window's paint box shows it, in the given text colour.
QImage RenderHelpSketch(const HelpSketch& sketch, const QColor& text);
