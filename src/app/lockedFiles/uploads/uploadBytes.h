#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <optional>

class QImage;

// The bytes to upload for a picked image file: decoded, narrowed to maxWidth when it is
// wider, and re-encoded as JPEG at the quality its original size calls for. WebP files and
// files that are not images go unchanged.
QByteArray prepareUploadBytes(const QByteArray &picked, std::optional<int> maxWidth = {});

// A photo from the camera, narrowed to maxWidth and encoded as JPEG at the normal quality.
QByteArray photoUploadBytes(const QImage &photo, int maxWidth);

// A picked file made ready for upload. size is what the size check judges: the prepared
// bytes' size, or the file's own size when it goes unchanged and is already too large (it
// is then never read, and bytes stay empty).
struct PreparedFile
{
    bool readable = false;
    QByteArray bytes;
    qint64 size = 0;
    // Neither an image that decodes nor a WebP file (empty, text, a damaged picture): it
    // is never sent, and bytes stay empty.
    bool notAnImage = false;
};

// prepareUploadBytes on a picked file; not readable when it is no regular file (a FIFO, a
// device, a folder), which is never opened. Without reading a file that would be sent unchanged
// and is over the size limit, and decoding images from the file itself rather than from a
// copy of all of its bytes. A file that is no image is refused (notAnImage) rather than sent:
// the server would store an empty file or a picture that never shows.
PreparedFile preparePickedFile(const QString &path, std::optional<int> maxWidth = {});

// Whether a prepared pick may go up: an image ("Not an Image" otherwise) below the size limit
// ("File Size Not Allowed" otherwise); a refusal shows its warning.
bool isPreparedFileAcceptable(const PreparedFile &file);
