// A bevel drawn as a sunken line along its bottom edge.
#pragma once

#include <QWidget>

class TBevel : public QWidget
{
    Q_OBJECT
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent* event) override;
};
