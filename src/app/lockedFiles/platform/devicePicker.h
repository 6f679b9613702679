#pragma once

#include <QCoro/QCoroTask>
#include <QImage>
#include <QString>
#include <QStringList>
#include <memory>

// What the device offers to pick and save files and to take a photo. The desktop picker
// uses the platform's file dialogs and Qt Multimedia; tests install a fake.
class DevicePicker
{
public:
    virtual ~DevicePicker() = default;

    // Paths of the image files picked (one, or any number); empty when cancelled.
    virtual QCoro::Task<QStringList> pickImageFiles(bool multiple) = 0;
    // Where to save a file offered under suggestedName; empty when cancelled.
    virtual QCoro::Task<QString> pickSaveFile(QString suggestedName, QString nameFilter) = 0;
    // True when the device has a camera to take a photo with.
    virtual bool hasCamera() const = 0;
    // A photo from the camera; a null image when none was taken.
    virtual QCoro::Task<QImage> takePhoto() = 0;

    // The picker in use (the desktop one unless another is installed).
    static DevicePicker &current();
    // Installs picker; null goes back to the desktop one.
    static void install(std::shared_ptr<DevicePicker> picker);
};
