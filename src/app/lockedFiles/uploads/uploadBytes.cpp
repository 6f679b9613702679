#include "uploadBytes.h"

#include "uploadRules.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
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

// The re-encoded bytes of an image on source; nothing when the source goes unchanged
// (WebP, not an image, or the encoding failed).
std::optional<QByteArray> reencoded(QIODevice &source, qint64 originalSize,
                                    std::optional<int> maxWidth)
{
    QImageReader reader(&source);
    if (!reader.canRead() || reader.format() == "webp")
        return std::nullopt;
    reader.setAutoTransform(true); // a phone photo keeps its upright turn
    const QImage image = reader.read();
    if (image.isNull())
        return std::nullopt;
    QByteArray encoded =
        jpegBytes(narrowed(image, maxWidth), UploadRules::jpegQualityFor(originalSize));
    if (encoded.isEmpty())
        return std::nullopt;
    return encoded;
}
} // namespace

QByteArray prepareUploadBytes(const QByteArray &picked, std::optional<int> maxWidth)
{
    QBuffer source;
    source.setData(picked);
    source.open(QIODevice::ReadOnly);
    return reencoded(source, picked.size(), maxWidth).value_or(picked);
}

PreparedFile preparePickedFile(const QString &path, std::optional<int> maxWidth)
{
    // Opening a FIFO blocks until a writer comes, and a device or folder has no size to
    // judge: only regular files (or links to them) are read.
    if (!QFileInfo(path).isFile())
        return {};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const qint64 size = file.size();
    if (auto encoded = reencoded(file, size, maxWidth)) {
        const qint64 encodedSize = encoded->size();
        return {true, std::move(*encoded), encodedSize};
    }
    if (size >= UploadRules::sizeLimitBytes)
        return {true, {}, size}; // goes unchanged and is too large: never read
    if (!file.seek(0))
        return {};
    QByteArray bytes = file.readAll();
    const qint64 readSize = bytes.size();
    return {true, std::move(bytes), readSize};
}

QByteArray photoUploadBytes(const QImage &photo, int maxWidth)
{
    return jpegBytes(narrowed(photo, maxWidth), UploadRules::normalJpegQuality);
}
