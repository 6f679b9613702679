#include "uploadBytes.h"

#include "uploadRules.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QPainter>

namespace {
QImage narrowed(const QImage &image, std::optional<int> maxWidth)
{
    if (!maxWidth || image.width() <= *maxWidth)
        return image;
    return image.scaledToWidth(*maxWidth, Qt::SmoothTransformation);
}

// JPEG has no alpha: transparent parts are laid on white rather than turning black.
QImage opaque(const QImage &image)
{
    if (!image.hasAlphaChannel())
        return image;
    QImage flat(image.size(), QImage::Format_RGB32);
    flat.fill(Qt::white);
    QPainter painter(&flat);
    painter.drawImage(0, 0, image);
    return flat;
}

QByteArray jpegBytes(const QImage &image, int quality)
{
    QByteArray out;
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    if (!opaque(image).save(&buffer, "JPEG", quality))
        return {};
    return out;
}
} // namespace

QByteArray prepareUploadBytes(const QByteArray &picked, std::optional<int> maxWidth)
{
    QBuffer source;
    source.setData(picked);
    source.open(QIODevice::ReadOnly);
    QImageReader reader(&source);
    if (reader.format() == "webp")
        return picked;
    reader.setAutoTransform(true); // a phone photo keeps its upright turn
    const QImage image = reader.read();
    if (image.isNull())
        return picked;
    const QByteArray encoded =
        jpegBytes(narrowed(image, maxWidth), UploadRules::jpegQualityFor(picked.size()));
    return encoded.isEmpty() ? picked : encoded;
}

QByteArray photoUploadBytes(const QImage &photo, int maxWidth)
{
    return jpegBytes(narrowed(photo, maxWidth), UploadRules::normalJpegQuality);
}
