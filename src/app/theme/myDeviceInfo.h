#pragma once

#include <QString>
#include <nlohmann/json_fwd.hpp>

// The device description that sign-in sends as "deviceInfo": "deviceId", "deviceName",
// "deviceOsVersion", "devicePlatform", in that order.
//   Linux:   the machine id, the OS name and version of os-release, "Linux".
//   Windows: the MachineGuid of the registry (Qt's machine id), the computer name, the
//            kernel version numbers (such as "10.0.22631"), "Windows".
//   macOS:   the system GUID (IOPlatformUUID), the computer name, the OS release, "MAC".
// Any other platform gives an empty map. When the platform cannot give its device id the
// map is {"Error:": "Failed to get platform version."}.
// Synchronous: desktop platforms answer at once, so there is nothing to wait for.
class MyDeviceInfo
{
public:
    static nlohmann::ordered_json initPlatformState();

    // The Linux row from the machine id and the text of os-release (separate for tests).
    static nlohmann::ordered_json linuxPlatformState(const QByteArray &machineId,
                                                     const QString &osRelease);
};
