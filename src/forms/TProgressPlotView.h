// Shows the daily share of right answers painted by the progress plot.
#pragma once

#include "history/AnswerRecord.h"

#include <QDate>
#include <QList>
#include <QWidget>

class TProgressPlotView : public QWidget
{
    Q_OBJECT
public:
    explicit TProgressPlotView(QWidget* parent = nullptr);
    void SetShares(const QDate& lastDay, const QList<DailyShare>& shares);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QDate FLastDay;
    QList<DailyShare> FShares;
};
