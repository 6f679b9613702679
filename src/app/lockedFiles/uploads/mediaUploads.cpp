#include "mediaUploads.h"

#include "multiUploadTarget.h"
#include "serverImageUpload.h"
#include "uploadBytes.h"
#include "uploadRules.h"
#include "uploadTarget.h"

#include "app/lockedFiles/banners/banners.h"
#include "app/lockedFiles/platform/devicePicker.h"

#include <QFile>
#include <QTimer>
#include <optional>

namespace {
const QString warning = QStringLiteral("warning");

std::optional<QByteArray> readPicked(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

// Sizes, uploads and stores one prepared file; the uploading flag is cleared on every way out.
QCoro::Task<> uploadPrepared(QPointer<UploadTarget> target, QString slot, QString folder,
                             QByteArray bytes)
{
    if (isFileSizeAcceptable(bytes.size())) {
        const StoredFile stored = co_await serverImageUpload(folder, std::move(bytes));
        if (target && stored.ok) {
            target->setImageName(slot, stored.fileName);
            target->setIsFileSelected(true);
        }
    }
    if (target)
        target->setIsFileUploading(false);
}

// The bytes of one picture from a single-file pick, prepared; nothing when none was picked.
QCoro::Task<std::optional<QByteArray>> pickOneFile(std::optional<int> maxWidth)
{
    const QStringList picked = co_await DevicePicker::current().pickImageFiles(false);
    if (picked.isEmpty())
        co_return std::nullopt;
    const auto bytes = readPicked(picked.first());
    if (!bytes)
        co_return std::nullopt;
    co_return prepareUploadBytes(*bytes, maxWidth);
}

struct MultiplePick
{
    std::optional<int> maxWidth;
    QString cancelWarning; // empty: a cancelled pick ends quietly
};

QCoro::Task<> uploadMultiple(QPointer<MultiUploadTarget> target, MultiplePick how)
{
    if (!target || target->isMultiUploading())
        co_return;
    const QStringList picked = co_await DevicePicker::current().pickImageFiles(true);
    if (!target)
        co_return;
    if (picked.isEmpty()) {
        if (!how.cancelWarning.isEmpty())
            myMaterialBanner(how.cancelWarning, warning);
        co_return;
    }

    target->setIsMultiUploading(true);
    bool allUploaded = true;
    for (const QString &path : picked) {
        const auto original = readPicked(path);
        const QByteArray bytes =
            original ? prepareUploadBytes(*original, how.maxWidth) : QByteArray();
        if (!original || !isFileSizeAcceptable(bytes.size())) {
            allUploaded = false;
            break;
        }
        const StoredFile stored = co_await serverImageUpload(UploadRules::documentsFolder, bytes);
        if (!target)
            co_return;
        if (!stored.ok) {
            allUploaded = false;
            break;
        }
        target->appendProofMedia(stored.fileName);
    }
    if (!allUploaded) {
        target->setIsMultiUploading(false);
        co_return;
    }
    // A moment for the last picture to show before the form takes presses again.
    QTimer::singleShot(1000, target.data(), [target] {
        if (target)
            target->setIsMultiUploading(false);
    });
}
} // namespace

bool prepareUploader(UploadTarget *target, const QString &slot, const QString &folder)
{
    if (!target || target->isFileUploading())
        return false;
#if defined(Q_OS_MACOS) || defined(Q_OS_WIN)
    uploadFile(target, slot, folder);
    return false;
#else
    return true;
#endif
}

QCoro::Task<> uploadImage(QPointer<UploadTarget> target, QString slot, PhotoSource source,
                          QString folder)
{
    if (!target || target->isFileUploading())
        co_return;
    const int width = UploadRules::photoWidthFor(folder);
    std::optional<QByteArray> bytes;
    if (source == PhotoSource::camera) {
        DevicePicker &picker = DevicePicker::current();
        if (!picker.hasCamera()) {
            myMaterialBanner("No Camera Available", warning);
            co_return;
        }
        const QImage photo = co_await picker.takePhoto();
        if (!photo.isNull())
            bytes = photoUploadBytes(photo, width);
    } else {
        bytes = co_await pickOneFile(width);
    }
    if (!target)
        co_return;
    if (!bytes) {
        myMaterialBanner("No Image Selected", warning);
        co_return;
    }
    target->setIsFileUploading(true);
    co_await uploadPrepared(target, slot, folder, std::move(*bytes));
}

QCoro::Task<> uploadFile(QPointer<UploadTarget> target, QString slot, QString folder)
{
    if (!target || target->isFileUploading())
        co_return;
    std::optional<QByteArray> bytes = co_await pickOneFile(std::nullopt);
    if (!target)
        co_return;
    if (!bytes) {
        myMaterialBanner("No File Selected", warning);
        co_return;
    }
    target->setIsFileUploading(true);
    co_await uploadPrepared(target, slot, folder, std::move(*bytes));
}

void removeImage(UploadTarget *target, const QString &slot)
{
    if (!target)
        return;
    target->setImageName(slot, QString());
    target->setIsFileSelected(false);
    target->setIsFileUploading(false);
}

QCoro::Task<> uploadMultipleImage(QPointer<MultiUploadTarget> target)
{
    co_await uploadMultiple(target, {UploadRules::otherPictureWidth, {}});
}

QCoro::Task<> uploadMultipleFile(QPointer<MultiUploadTarget> target)
{
    co_await uploadMultiple(target, {std::nullopt, QStringLiteral("No Media Selected")});
}
