// The on-demand module over Qt Multimedia (see cameraModule.h).
#include "app/lockedFiles/platform/cameraModule.h"

#include <QCamera>
#include <QCoro/QCoroSignal>
#include <QImageCapture>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <chrono>
#include <memory>

using namespace std::chrono_literals;

namespace {
// The device list is asked again on each call, so a camera plugged in or removed while the
// application runs changes the answer.
bool hasCamera()
{
    return !QMediaDevices::videoInputs().isEmpty();
}

// A null QImage is the one sign of failure, whether no camera exists or either five-second wait
// runs out.
QCoro::Task<QImage> takePhoto()
{
    const QCameraDevice device = QMediaDevices::defaultVideoInput();
    if (device.isNull())
        co_return QImage{};

    auto camera = std::make_unique<QCamera>(device);
    auto capture = std::make_unique<QImageCapture>();
    // Declared after the camera and the capture it points to, so it is destroyed before them.
    QMediaCaptureSession session;
    session.setCamera(camera.get());
    session.setImageCapture(capture.get());
    camera->start();

    // A capture that is ready already may never send the change signal, and waiting for it would
    // then lose five seconds and the photo.
    if (!capture->isReadyForCapture()) {
        const auto ready =
            co_await qCoro(capture.get(), &QImageCapture::readyForCaptureChanged, 5s);
        // An empty optional is the timeout; a held false is the signal saying that the capture is
        // not ready.
        if (!ready || !*ready)
            co_return QImage{};
    }
    capture->capture();
    const auto captured = co_await qCoro(capture.get(), &QImageCapture::imageCaptured, 5s);
    camera->stop();
    if (!captured)
        co_return QImage{};
    // The signal carries the capture's id and then the image, hence element 1.
    co_return std::get<1>(*captured);
}

const cameraModule::Table table{hasCamera, takePhoto};
} // namespace

extern "C" __attribute__((visibility("default"))) const cameraModule::Table *kovantaCamera()
{
    return &table;
}
