/*
 * Runs the pick, prepare and upload steps as coroutines that report through flags and names on a
 * target object. Single picks go through uploadImage or uploadFile and end in uploadPrepared;
 * multiple picks share one loop that uploads file after file. The form may close during any wait,
 * so targets are held by QPointer and tested again after each co_await before they are touched.
 * The uploading flag goes up only once something was picked, so a cancelled pick leaves no flag to
 * clear.
 */
#include "mediaUploads.h"

#include "multiUploadTarget.h"
#include "serverImageUpload.h"
#include "uploadBytes.h"
#include "uploadRules.h"
#include "uploadTarget.h"

#include "app/lockedFiles/banners/banners.h"
#include "app/lockedFiles/platform/devicePicker.h"

#include <QTimer>
#include <optional>

namespace {
const QString warning = QStringLiteral("warning");

// Sizes, uploads and stores one prepared file; the uploading flag is cleared on every way out.
QCoro::Task<> uploadPrepared(QPointer<UploadTarget> target, QString slot, QString folder,
                             PreparedFile file, UploadProgress progress)
{
    // A refusal has already shown its warning, so nothing more is reported here.
    if (isPreparedFileAcceptable(file)) {
        const StoredFile stored =
            co_await serverImageUpload(folder, std::move(file.bytes), std::move(progress));
        // A failed upload leaves the slot's earlier name and selected flag as they were.
        if (target && stored.ok) {
            target->setImageName(slot, stored.fileName);
            target->setIsFileSelected(true);
        }
    }
    if (target)
        target->setIsFileUploading(false);
}

// The bytes of one picture from a single-file pick, prepared; nothing when none was picked.
QCoro::Task<std::optional<PreparedFile>> pickOneFile(std::optional<int> maxWidth)
{
    const QStringList picked = co_await DevicePicker::current().pickImageFiles(false);
    if (picked.isEmpty())
        co_return std::nullopt;
    PreparedFile file = preparePickedFile(picked.first(), maxWidth);
    // An unreadable file is treated like an empty pick, so the callers show the same warning for
    // both.
    if (!file.readable)
        co_return std::nullopt;
    co_return file;
}

struct MultiplePick
{
    std::optional<int> maxWidth;
    QString cancelWarning; // empty: a cancelled pick ends quietly
};

QCoro::Task<> uploadMultiple(QPointer<MultiUploadTarget> target, MultiplePick how,
                             UploadProgress progress)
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
        PreparedFile file = preparePickedFile(path, how.maxWidth);
        // The first unusable file ends the batch, but names already appended stay. With three
        // files and the second refused, the first remains listed and the third is never prepared.
        if (!file.readable || !isPreparedFileAcceptable(file)) {
            allUploaded = false;
            break;
        }
        // progress is copied, not moved, because the next file needs it too; the percent starts
        // again from 0 for each file.
        const StoredFile stored = co_await serverImageUpload(UploadRules::documentsFolder,
                                                             std::move(file.bytes), progress);
        if (!target)
            co_return;
        if (!stored.ok) {
            allUploaded = false;
            break;
        }
        // Appended as soon as its upload is done, so the list grows in pick order and a later
        // failure cannot lose it.
        target->appendProofMedia(stored.fileName);
    }
    if (!allUploaded) {
        target->setIsMultiUploading(false);
        co_return;
    }
    // A moment for the last picture to show before the form takes presses again.
    QTimer::singleShot(1000, target.data(), [target] {
        // The target is also the timer's context object, so destroying it cancels the pending
        // call.
        if (target)
            target->setIsMultiUploading(false);
    });
}
} // namespace

bool prepareUploader(UploadTarget *target, const QString &slot, const QString &folder,
                     UploadProgress progress)
{
    if (!target || target->isFileUploading())
        return false;
#if defined(Q_OS_MACOS) || defined(Q_OS_WIN)
    // The returned task is dropped on purpose: the coroutine carries on by itself once it waits
    // for the dialog.
    uploadFile(target, slot, folder, std::move(progress));
    return false;
#else
    Q_UNUSED(progress);
    return true;
#endif
}

QCoro::Task<> uploadImage(QPointer<UploadTarget> target, QString slot, PhotoSource source,
                          QString folder, UploadProgress progress)
{
    if (!target || target->isFileUploading())
        co_return;
    const int width = UploadRules::photoWidthFor(folder);
    std::optional<PreparedFile> file;
    if (source == PhotoSource::camera) {
        DevicePicker &picker = DevicePicker::current();
        if (!picker.hasCamera()) {
            myMaterialBanner("No Camera Available", warning);
            co_return;
        }
        const QImage photo = co_await picker.takePhoto();
        // A null photo leaves file empty and so ends in the "No Image Selected" warning below.
        if (!photo.isNull()) {
            QByteArray bytes = photoUploadBytes(photo, width);
            // Taken before the move: the braces below are evaluated left to right, so bytes would
            // already be emptied when its size was read.
            const qint64 size = bytes.size();
            file = PreparedFile{true, std::move(bytes), size};
        }
    } else {
        file = co_await pickOneFile(width);
    }
    // Tested before the warning, so a form that has closed raises no banner.
    if (!target)
        co_return;
    if (!file) {
        myMaterialBanner("No Image Selected", warning);
        co_return;
    }
    // uploadPrepared lowers this flag again; a return added between the two would leave the target
    // blocked for further uploads.
    target->setIsFileUploading(true);
    co_await uploadPrepared(target, slot, folder, std::move(*file), std::move(progress));
}

QCoro::Task<> uploadFile(QPointer<UploadTarget> target, QString slot, QString folder,
                         UploadProgress progress)
{
    if (!target || target->isFileUploading())
        co_return;
    // No width limit here: the picture keeps its dimensions and only the JPEG quality depends on
    // its size.
    std::optional<PreparedFile> file = co_await pickOneFile(std::nullopt);
    if (!target)
        co_return;
    if (!file) {
        myMaterialBanner("No File Selected", warning);
        co_return;
    }
    target->setIsFileUploading(true);
    co_await uploadPrepared(target, slot, folder, std::move(*file), std::move(progress));
}

void removeImage(UploadTarget *target, const QString &slot)
{
    if (!target)
        return;
    target->setImageName(slot, QString());
    target->setIsFileSelected(false);
    target->setIsFileUploading(false);
}

QCoro::Task<> uploadMultipleImage(QPointer<MultiUploadTarget> target, UploadProgress progress)
{
    // The empty second member makes a cancelled pick end without a warning.
    co_await uploadMultiple(target, {UploadRules::otherPictureWidth, {}}, std::move(progress));
}

QCoro::Task<> uploadMultipleFile(QPointer<MultiUploadTarget> target, UploadProgress progress)
{
    co_await uploadMultiple(target, {std::nullopt, QStringLiteral("No Media Selected")},
                            std::move(progress));
}
