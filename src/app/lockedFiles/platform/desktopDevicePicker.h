#pragma once

#include "devicePicker.h"

// File dialogs of the desktop and the first camera Qt Multimedia finds.
class DesktopDevicePicker final : public DevicePicker
{
public:
    QCoro::Task<QStringList> pickImageFiles(bool multiple) override;
    QCoro::Task<QString> pickSaveFile(QString suggestedName, QString nameFilter) override;
    bool hasCamera() const override;
    QCoro::Task<QImage> takePhoto() override;
};
