// The progress plot painted on the desktop, from the core's geometry.
#pragma once

#include "history/AnswerRecord.h"

#include <QDate>
#include <QList>
#include <QRect>

class QPainter;

void PaintProgressPlot(QPainter& painter, const QRect& area, const QDate& lastDay,
                       const QList<DailyShare>& shares);
