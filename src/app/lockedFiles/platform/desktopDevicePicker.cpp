#include "desktopDevicePicker.h"

#include "cameraPhoto.h"

#include <QCoro/QCoroSignal>
#include <QFileDialog>
#include <QStandardPaths>
#include <chrono>
#include <memory>
#include <optional>

namespace {
const QString imageFilter = QStringLiteral("Images (*.jpg *.jpeg *.png *.webp *.bmp *.gif)");

// Deleted once its answer is read, not on close (WA_DeleteOnClose): QCoro resumes an awaited
// signal through a queued call on its sender, and a dialog deleted as it closes takes that
// call with it, so neither the accept nor the cancel would ever be seen.
struct DeleteLater
{
    void operator()(QObject *object) const { object->deleteLater(); }
};

// Runs a file dialog without blocking the event loop; the accepted paths, or none.
QCoro::Task<QStringList> runDialog(QFileDialog::AcceptMode mode, QFileDialog::FileMode fileMode,
                                   QString filter, QString suggestedName)
{
    const std::unique_ptr<QFileDialog, DeleteLater> dialog(new QFileDialog(
        nullptr, {}, QStandardPaths::writableLocation(QStandardPaths::PicturesLocation), filter));
    dialog->setAcceptMode(mode);
    dialog->setFileMode(fileMode);
    if (!suggestedName.isEmpty())
        dialog->selectFile(suggestedName);
    dialog->open();
    const std::optional<int> result =
        co_await qCoro(dialog.get(), &QDialog::finished, std::chrono::milliseconds(-1));
    if (result != QDialog::Accepted)
        co_return QStringList{};
    co_return dialog->selectedFiles();
}
} // namespace

QCoro::Task<QStringList> DesktopDevicePicker::pickImageFiles(bool multiple)
{
    co_return co_await runDialog(QFileDialog::AcceptOpen,
                                 multiple ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile,
                                 imageFilter, {});
}

QCoro::Task<QString> DesktopDevicePicker::pickSaveFile(QString suggestedName, QString nameFilter)
{
    const QStringList picked = co_await runDialog(QFileDialog::AcceptSave, QFileDialog::AnyFile,
                                                  nameFilter, suggestedName);
    co_return picked.value(0);
}

bool DesktopDevicePicker::hasCamera() const
{
    return hasCameraDevice();
}

QCoro::Task<QImage> DesktopDevicePicker::takePhoto()
{
    co_return co_await takeCameraPhoto();
}
