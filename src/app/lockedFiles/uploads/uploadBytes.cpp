#include "uploadBytes.h"

#include "uploadRules.h"

#include "app/lockedFiles/banners/banners.h"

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

// A WebP file by its header ("RIFF", its length, "WEBP"): it goes unchanged, even where no
// WebP reader is installed to decode it.
bool isWebP(QIODevice &source)
{
    const QByteArray head = source.peek(12);
    return head.size() == 12 && head.startsWith("RIFF") && head.endsWith("WEBP");
}

// What became of an image on source.
struct Reencoding
{
    bool isImage = false;            // it decodes, or is WebP
    std::optional<QByteArray> bytes; // the re-encoded bytes; none: it goes unchanged
};

// The image on source re-encoded; unchanged when it is WebP or its encoding failed.
Reencoding reencoded(QIODevice &source, qint64 originalSize, std::optional<int> maxWidth)
{
    if (isWebP(source))
        return {true, std::nullopt};
    QImageReader reader(&source);
    if (!reader.canRead())
        return {};
    reader.setAutoTransform(true); // a phone photo keeps its upright turn
    const QImage image = reader.read();
    if (image.isNull())
        return {};
    QByteArray encoded =
        jpegBytes(narrowed(image, maxWidth), UploadRules::jpegQualityFor(originalSize));
    if (encoded.isEmpty())
        return {true, std::nullopt};
    return {true, std::move(encoded)};
}
} // namespace

QByteArray prepareUploadBytes(const QByteArray &picked, std::optional<int> maxWidth)
{
    QBuffer source;
    source.setData(picked);
    source.open(QIODevice::ReadOnly);
    return reencoded(source, picked.size(), maxWidth).bytes.value_or(picked);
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
    Reencoding image = reencoded(file, size, maxWidth);
    if (!image.isImage)
        return {.readable = true, .size = size, .notAnImage = true};
    if (image.bytes) {
        const qint64 encodedSize = image.bytes->size();
        return {true, std::move(*image.bytes), encodedSize};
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

bool isPreparedFileAcceptable(const PreparedFile &file)
{
    if (file.notAnImage) {
        myMaterialBanner(QStringLiteral("Not an Image"), QStringLiteral("warning"));
        return false;
    }
    return isFileSizeAcceptable(file.size);
}
