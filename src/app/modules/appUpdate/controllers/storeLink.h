#pragma once

#include <QString>

// Where "Update Now" leads, by platform. Hosts and identifiers are build settings; these
// are the shipped values.
#ifndef KOVANTA_WINDOWS_DOWNLOAD_HOST
#define KOVANTA_WINDOWS_DOWNLOAD_HOST "download.kovanta.invalid"
#endif
#ifndef KOVANTA_APP_STORE_HOST
#define KOVANTA_APP_STORE_HOST "apps.apple.com"
#endif
#ifndef KOVANTA_APP_STORE_NAME
#define KOVANTA_APP_STORE_NAME "kovanta"
#endif
#ifndef KOVANTA_APP_STORE_ID
#define KOVANTA_APP_STORE_ID "id0000000000"
#endif
#ifndef KOVANTA_PLAY_STORE_HOST
#define KOVANTA_PLAY_STORE_HOST "play.google.com"
#endif
#ifndef KOVANTA_APPLICATION_ID
#define KOVANTA_APPLICATION_ID "app.kovanta.pos"
#endif

enum class StorePlatform { apple, android, windows, other };

// The Windows download address.
inline const QString windowsStoreInfo =
    QStringLiteral("https://" KOVANTA_WINDOWS_DOWNLOAD_HOST "/win/kovanta.exe");

// The store address of the platform; empty where there is none (Linux).
QString storeLink(StorePlatform platform);
// The platform of this build.
StorePlatform currentStorePlatform();
