/*
 * Builds the device description as an ordered JSON object, with the platform branch chosen at
 * compile time. On Linux the text of os-release is parsed into fields, and Qt's own system
 * information fills in for missing ones. The Linux, Windows and macOS branches all end in one row
 * builder, which keeps the key order and handles a missing device id.
 */
#include "myDeviceInfo.h"

#include <QFile>
#include <QHash>
#include <QStringList>
#include <QSysInfo>
#include <nlohmann/json.hpp>

namespace {
nlohmann::ordered_json platformRow(const QByteArray &deviceId, const QString &name,
                                   const QString &osVersion, const char *platform)
{
    // An id of blanks only counts as missing, and the error entry then replaces the whole row.
    if (deviceId.trimmed().isEmpty())
        return nlohmann::ordered_json{{"Error:", "Failed to get platform version."}};
    return nlohmann::ordered_json{{"deviceId", deviceId.trimmed().toStdString()},
                                  {"deviceName", name.toStdString()},
                                  {"deviceOsVersion", osVersion.toStdString()},
                                  {"devicePlatform", platform}};
}

// KEY=value lines; values may be quoted.
QHash<QString, QString> osReleaseFields(const QString &text)
{
    QHash<QString, QString> fields;
    for (const QString &line : text.split(QLatin1Char('\n'))) {
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        // Skips comments, lines without "=" and lines with nothing before it.
        if (eq <= 0 || line.startsWith(QLatin1Char('#')))
            continue;
        QString value = line.mid(eq + 1).trimmed();
        // NAME="My Linux" has its "=" at 4, and the value loses its two quotes. The size check
        // keeps a lone quote from passing as both the opening and the closing one. A repeated key
        // keeps its last value.
        if (value.size() >= 2 &&
            (value.front() == QLatin1Char('"') || value.front() == QLatin1Char('\'')) &&
            value.back() == value.front())
            value = value.mid(1, value.size() - 2);
        fields.insert(line.left(eq).trimmed(), value);
    }
    return fields;
}

[[maybe_unused]] QString readOsRelease()
{
    // The first file that opens is used. If neither does, the empty text yields no fields and the
    // fallbacks apply.
    for (const char *path : {"/etc/os-release", "/usr/lib/os-release"}) {
        QFile file(QString::fromLatin1(path));
        if (file.open(QIODevice::ReadOnly))
            return QString::fromUtf8(file.readAll());
    }
    return {};
}
} // namespace

nlohmann::ordered_json MyDeviceInfo::linuxPlatformState(const QByteArray &machineId,
                                                        const QString &osRelease)
{
    const QHash<QString, QString> fields = osReleaseFields(osRelease);
    const QString name = fields.value(QStringLiteral("NAME"), QSysInfo::productType());
    // VERSION comes first, then VERSION_ID, then Qt's product version. A key that is present but
    // empty still wins over its fallback.
    const QString version =
        fields.value(QStringLiteral("VERSION"),
                     fields.value(QStringLiteral("VERSION_ID"), QSysInfo::productVersion()));
    return platformRow(machineId, name, version, "Linux");
}

nlohmann::ordered_json MyDeviceInfo::initPlatformState()
{
#if defined(Q_OS_LINUX) && !defined(Q_OS_ANDROID)
    return linuxPlatformState(QSysInfo::machineUniqueId(), readOsRelease());
#elif defined(Q_OS_WIN)
    return platformRow(QSysInfo::machineUniqueId(), QSysInfo::machineHostName(),
                       QSysInfo::kernelVersion(), "Windows");
#elif defined(Q_OS_MACOS)
    return platformRow(QSysInfo::machineUniqueId(), QSysInfo::machineHostName(),
                       QSysInfo::productVersion(), "MAC");
#else
    return nlohmann::ordered_json::object();
#endif
}
