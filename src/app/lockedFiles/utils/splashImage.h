#pragma once

#include <QString>

// The logo picture: "assets/images/logoDark.png" in dark mode, else "assets/images/logo.png".
QString splashImage(bool isDarkMode);
// The same as a resource address for QML Image sources.
QString splashImageUrl(bool isDarkMode);
