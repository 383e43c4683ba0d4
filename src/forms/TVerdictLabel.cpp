// Draws each verdict once into a picture and copies it on later paints.
#include "forms/TVerdictLabel.h"

#include <QPainter>

namespace
{
// The two verdicts; a third look (a new font or size) starts afresh.
constexpr qsizetype MaximumPictures = 2;
} // namespace

void TVerdictLabel::paintEvent(QPaintEvent*)
{
    const QString key =
        text() + QLatin1Char('\n') + font().key() + QLatin1Char('\n') +
        palette().color(foregroundRole()).name(QColor::HexArgb) +
        palette().color(backgroundRole()).name(QColor::HexArgb) +
        QStringLiteral("\n%1x%2@%3").arg(width()).arg(height()).arg(devicePixelRatioF());
    auto picture = m_pictures.constFind(key);
    if (picture == m_pictures.cend()) {
        if (m_pictures.size() >= MaximumPictures)
            m_pictures.clear();
        picture = m_pictures.insert(key, DrawPicture());
    }
    QPainter painter(this);
    painter.drawPixmap(0, 0, *picture);
}

QPixmap TVerdictLabel::DrawPicture() const
{
    // A widget cannot render itself from inside its own paint event, so an
    // unshown plain label with the same looks draws the picture, with
    // exactly the pixels QLabel would put on the screen.
    QLabel twin;
    twin.setText(text());
    twin.setTextFormat(textFormat());
    twin.setAlignment(alignment());
    twin.setWordWrap(wordWrap());
    twin.setMargin(margin());
    twin.setIndent(indent());
    twin.setFrameStyle(frameStyle());
    twin.setLayoutDirection(layoutDirection());
    twin.setFont(font());
    twin.setPalette(palette());
    twin.setBackgroundRole(backgroundRole());
    twin.setForegroundRole(foregroundRole());
    twin.setAutoFillBackground(autoFillBackground());
    twin.resize(size());

    const qreal ratio = devicePixelRatioF();
    QPixmap picture(size() * ratio);
    picture.setDevicePixelRatio(ratio);
    picture.fill(palette().color(backgroundRole()));
    twin.render(&picture);
    return picture;
}
