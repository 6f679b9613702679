/*
 * Holds the picker in use in one function-local static and creates the desktop picker on first use
 * while none is installed.
 */
#include "devicePicker.h"

#include "desktopDevicePicker.h"

namespace {
std::shared_ptr<DevicePicker> &installedPicker()
{
    static std::shared_ptr<DevicePicker> picker;
    return picker;
}
} // namespace

DevicePicker &DevicePicker::current()
{
    auto &picker = installedPicker();
    if (!picker)
        picker = std::make_shared<DesktopDevicePicker>();
    return *picker;
}

// Replacing the picker may destroy the old one, so a reference from current() must not be kept
// across this call.
void DevicePicker::install(std::shared_ptr<DevicePicker> picker)
{
    installedPicker() = std::move(picker);
}
