#pragma once

#include <QCoro/QCoroTask>
#include <memory>

// Firebase and the local notification facility exist on Android, iOS and macOS only.
// The desktop layer touches neither.
class PlatformLayer
{
public:
    virtual ~PlatformLayer() = default;

    // Start-up step before the store opens; false stops the start.
    virtual QCoro::Task<bool> prepare() = 0;
    // Prepares local notifications; the app-wide controller starts it without waiting.
    virtual QCoro::Task<> localNotifyInit() = 0;

    // The layer of this build.
    static PlatformLayer &current();
};

// Linux and Windows: nothing to prepare.
class DesktopPlatformLayer final : public PlatformLayer
{
public:
    QCoro::Task<bool> prepare() override;
    QCoro::Task<> localNotifyInit() override;
};
