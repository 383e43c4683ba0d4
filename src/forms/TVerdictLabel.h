// The verdict over the picture area. Its text is so large that the raster
// engine draws the glyphs as outlines on every paint, which made each answer
// several times slower than everything else it does; the label therefore
// paints each verdict once into a pixmap and copies that afterwards.
#pragma once

#include <QHash>
#include <QLabel>
#include <QPixmap>

class TVerdictLabel : public QLabel
{
    Q_OBJECT
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap DrawPicture() const;

    // One picture per verdict; anything that changes how the label looks
    // is part of the key.
    QHash<QString, QPixmap> m_pictures;
};
