// The progress plot as a standalone SVG document, for the web edition: the
// geometry the desktop paints, with texts placed by their anchors in the
// page's font instead of measured.
#pragma once

#include "history/AnswerRecord.h"
#include "support/Calendar.h"

#include <string>
#include <vector>

std::string ProgressPlotSvg(int width, int height, CalendarDay lastDay,
                            const std::vector<DailyShare>& shares);
