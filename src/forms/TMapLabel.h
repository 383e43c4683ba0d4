// The main window's map: a label whose picture fills it, as QLabel's scaled
// contents do, but whose smooth scaling for a narrow screen can be made on a
// helper thread while the rest of the window is built.
#pragma once

#include <QImage>
#include <QLabel>
#include <future>

class TMapLabel : public QLabel
{
public:
    explicit TMapLabel(QWidget* parent);

    // Starts scaling the picture to size on a helper thread; the first paint
    // at that size takes the result.
    void PrepareScaled(const QSize& size);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::future<QImage> FPending;
    QImage FScaled;
};
