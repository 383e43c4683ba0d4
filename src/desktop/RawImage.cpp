// Reads and writes the raw-pixel form: a small header, then the rows.
#include "desktop/RawImage.h"

#include <QResource>
#include <cstring>
#include <optional>

namespace
{
struct Header {
    quint32 width;
    quint32 height;
    quint32 format;
};

// Larger than any picture the program ships; keeps the size sums small.
constexpr quint32 MaximumSide = 16384;

bool IsStoredFormat(quint32 format)
{
    switch (static_cast<QImage::Format>(format)) {
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32:
    case QImage::Format_ARGB32_Premultiplied:
        return true;
    default:
        return false;
    }
}

// The header of bytes if they hold exactly one picture of a stored format.
std::optional<Header> CheckedHeader(QByteArrayView bytes)
{
    Header header{};
    if (bytes.size() < qsizetype(sizeof header))
        return std::nullopt;
    std::memcpy(&header, bytes.data(), sizeof header);
    if (header.width == 0 || header.height == 0 || header.width > MaximumSide ||
        header.height > MaximumSide || !IsStoredFormat(header.format))
        return std::nullopt;
    if (bytes.size() != qsizetype(sizeof header) + qsizetype(header.width) * 4 * header.height)
        return std::nullopt;
    return header;
}
} // namespace

QByteArray RawImageBytes(const QImage& image)
{
    const QImage pixels = IsStoredFormat(image.format())
                              ? image
                              : image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const Header header{static_cast<quint32>(pixels.width()), static_cast<quint32>(pixels.height()),
                        static_cast<quint32>(pixels.format())};
    const qsizetype rowBytes = qsizetype(pixels.width()) * 4;
    QByteArray bytes(qsizetype(sizeof header) + rowBytes * pixels.height(), Qt::Uninitialized);
    std::memcpy(bytes.data(), &header, sizeof header);
    for (int row = 0; row < pixels.height(); ++row)
        std::memcpy(bytes.data() + sizeof header + row * rowBytes, pixels.constScanLine(row),
                    size_t(rowBytes));
    return bytes;
}

QImage ImageFromRawBytes(QByteArrayView bytes)
{
    const std::optional<Header> header = CheckedHeader(bytes);
    if (!header)
        return QImage();
    const qsizetype rowBytes = qsizetype(header->width) * 4;
    QImage image(int(header->width), int(header->height),
                 static_cast<QImage::Format>(header->format));
    if (image.isNull())
        return QImage();
    for (int row = 0; row < image.height(); ++row)
        std::memcpy(image.scanLine(row), bytes.data() + sizeof(Header) + row * rowBytes,
                    size_t(rowBytes));
    return image;
}

QImage LoadRawImage(const QString& path)
{
    const QResource resource(path);
    if (!resource.isValid())
        return QImage();
    return ImageFromRawBytes(resource.uncompressedData());
}
