/*
 * Builds a relative path from the theme flag; the address version wraps the same path, so the file
 * names are spelled once.
 */
#include "splashImage.h"

#include "assetUrl.h"

QString splashImage(bool isDarkMode)
{
    return QStringLiteral("assets/images/") +
           (isDarkMode ? QStringLiteral("logoDark") : QStringLiteral("logo")) +
           QStringLiteral(".png");
}

QString splashImageUrl(bool isDarkMode)
{
    return assetUrl(splashImage(isDarkMode));
}
