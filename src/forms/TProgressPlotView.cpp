// Keeps the shares it was given and paints the plot at its own size.
#include "forms/TProgressPlotView.h"

#include "progress/ProgressPlot.h"

#include <QPainter>

TProgressPlotView::TProgressPlotView(QWidget* parent) : QWidget(parent)
{
    setMinimumSize(400, 160);
}

void TProgressPlotView::SetShares(const QDate& lastDay, const QList<DailyShare>& shares)
{
    FLastDay = lastDay;
    FShares = shares;
    update();
}

void TProgressPlotView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    PaintProgressPlot(painter, rect(), FLastDay, FShares);
}
