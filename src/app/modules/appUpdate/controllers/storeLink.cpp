/*
 * Maps a platform to its store address at run time, while the platform of the build is settled by
 * the preprocessor.
 */
#include "storeLink.h"

#include <QUrl>
#include <QUrlQuery>

QString storeLink(StorePlatform platform)
{
    switch (platform) {
    case StorePlatform::apple:
        // The parts are joined by the compiler as adjacent literals, so a build setting that
        // replaces one must itself be a quoted string.
        return QStringLiteral("https://" KOVANTA_APP_STORE_HOST "/in/app/" KOVANTA_APP_STORE_NAME
                              "/" KOVANTA_APP_STORE_ID);
    case StorePlatform::android: {
        QUrl url(QStringLiteral("https://" KOVANTA_PLAY_STORE_HOST "/store/apps/details"));
        QUrlQuery query;
        // With the default identifier the address ends in "?id=app.kovanta.pos".
        query.addQueryItem(QStringLiteral("id"), QStringLiteral(KOVANTA_APPLICATION_ID));
        url.setQuery(query);
        return url.toString();
    }
    case StorePlatform::windows:
        return windowsStoreInfo;
    case StorePlatform::other:
        break;
    }
    return {};
}

StorePlatform currentStorePlatform()
{
#if defined(Q_OS_IOS) || defined(Q_OS_MACOS)
    // macOS builds lead to the same store address as iOS builds.
    return StorePlatform::apple;
#elif defined(Q_OS_ANDROID)
    return StorePlatform::android;
#elif defined(Q_OS_WIN)
    return StorePlatform::windows;
#else
    return StorePlatform::other;
#endif
}
