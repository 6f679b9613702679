#pragma once

#include <QByteArray>
#include <optional>

class QImage;

// The bytes to upload for a picked image file: decoded, narrowed to maxWidth when it is
// wider, and re-encoded as JPEG at the quality its original size calls for. WebP files and
// files that are not images go unchanged.
QByteArray prepareUploadBytes(const QByteArray &picked, std::optional<int> maxWidth = {});

// A photo from the camera, narrowed to maxWidth and encoded as JPEG at the normal quality.
QByteArray photoUploadBytes(const QImage &photo, int maxWidth);
