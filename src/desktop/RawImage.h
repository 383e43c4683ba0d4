// Pictures kept as raw pixels. The map and the window icon are converted at
// build time, so start-up uses them as they lie instead of decoding a PNG,
// and never asks Qt's image plugins which formats they read.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QImage>

// The stored form: width, height and QImage::Format as three native 32-bit
// numbers, then the rows of 32-bit pixels without padding. A picture of any
// other depth is converted to ARGB32_Premultiplied first.
QByteArray RawImageBytes(const QImage& image);

// The picture the bytes hold, as a copy; a null image unless they hold
// exactly one.
QImage ImageFromRawBytes(QByteArrayView bytes);

// The picture stored as a resource at path, as a copy of its own; a null
// image if there is none.
QImage LoadRawImage(const QString& path);
