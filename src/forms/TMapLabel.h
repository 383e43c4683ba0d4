// The main window's map: a label whose picture fills it, as QLabel's scaled
// contents do, scaled smoothly once for its size and kept for later paints.
#pragma once

#include <QImage>
#include <QLabel>

class TMapLabel : public QLabel
{
public:
    explicit TMapLabel(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage FScaled;
};
