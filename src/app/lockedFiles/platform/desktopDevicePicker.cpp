#include "desktopDevicePicker.h"

#include "cameraPhoto.h"

#include <QCoro/QCoroSignal>
#include <QFileDialog>
#include <QPointer>
#include <QStandardPaths>

namespace {
const QString imageFilter = QStringLiteral("Images (*.jpg *.jpeg *.png *.webp *.bmp *.gif)");

// Runs a file dialog without blocking the event loop; the accepted paths, or none.
QCoro::Task<QStringList> runDialog(QFileDialog::AcceptMode mode, QFileDialog::FileMode fileMode,
                                   QString filter, QString suggestedName)
{
    QPointer<QFileDialog> dialog = new QFileDialog(
        nullptr, {}, QStandardPaths::writableLocation(QStandardPaths::PicturesLocation), filter);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setAcceptMode(mode);
    dialog->setFileMode(fileMode);
    if (!suggestedName.isEmpty())
        dialog->selectFile(suggestedName);
    dialog->open();
    const int result = co_await qCoro(dialog.data(), &QDialog::finished);
    if (!dialog || result != QDialog::Accepted)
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
