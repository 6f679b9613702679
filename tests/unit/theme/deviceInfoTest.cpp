/*
 * Checks the device row that MyDeviceInfo builds for Linux: its four keys, their order and how
 * their values are read. One test reads the real machine and so is built for desktop Linux alone;
 * the others pass in the machine id and the os-release text, so they need no particular platform.
 * Order counts in both kinds, through a key list or a dumped text.
 */
#include "app/theme/myDeviceInfo.h"

#include <QSysInfo>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

// ordered_json keeps insertion order, so comparing this list checks the order of the keys as well.
std::vector<std::string> keysOf(const nlohmann::ordered_json &map)
{
    std::vector<std::string> keys;
    for (const auto &item : map.items())
        keys.push_back(item.key());
    return keys;
}

const std::vector<std::string> deviceKeys{"deviceId", "deviceName", "deviceOsVersion",
                                          "devicePlatform"};

#if defined(Q_OS_LINUX) && !defined(Q_OS_ANDROID)
TEST(MyDeviceInfo, LinuxRowInSignInOrder)
{
    const nlohmann::ordered_json info = MyDeviceInfo::initPlatformState();
    if (QSysInfo::machineUniqueId().isEmpty())
        GTEST_SKIP() << "this machine has no machine id";
    EXPECT_EQ(keysOf(info), deviceKeys);
    EXPECT_EQ(info["deviceId"], QSysInfo::machineUniqueId().toStdString());
    EXPECT_EQ(info["devicePlatform"], "Linux");
    EXPECT_FALSE(info["deviceName"].get<std::string>().empty());
}
#endif

TEST(MyDeviceInfo, LinuxRowReadsOsRelease)
{
    // PRETTY_NAME and VERSION_ID stand before the keys wanted, so a match on part of a key would
    // take the wrong value.
    const QString osRelease = QStringLiteral("PRETTY_NAME=\"Debian GNU/Linux 12 (bookworm)\"\n"
                                             "NAME=\"Debian GNU/Linux\"\n"
                                             "VERSION_ID=\"12\"\n"
                                             "VERSION='12 (bookworm)'\n"
                                             "# NAME=commented out\n");
    const nlohmann::ordered_json info =
        MyDeviceInfo::linuxPlatformState("0123456789abcdef0123456789abcdef\n", osRelease);
    const nlohmann::ordered_json expected{{"deviceId", "0123456789abcdef0123456789abcdef"},
                                          {"deviceName", "Debian GNU/Linux"},
                                          {"deviceOsVersion", "12 (bookworm)"},
                                          {"devicePlatform", "Linux"}};
    EXPECT_EQ(info.dump(), expected.dump());
}

TEST(MyDeviceInfo, MissingMachineIdIsThePlatformError)
{
    // A readable NAME does not help: without a machine id the whole row gives way to the error
    // object.
    EXPECT_EQ(MyDeviceInfo::linuxPlatformState(QByteArray(), QStringLiteral("NAME=Debian")).dump(),
              R"({"Error:":"Failed to get platform version."})");
}

} // namespace
