#pragma once

#include <QString>

class QQmlEngine;

// The splash page's logo, decoded on another thread while the QML loads: reading it at the
// page's creation was a good part of what the first frame waited for (the image plugins
// looked over, then the PNG decoded). The page shows the same picture either way.
namespace splashLogo {

// Starts decoding the logo of that theme on another thread; once a run.
void preload(bool isDarkMode);
// Adds the logo's image provider to engine.
void installIn(QQmlEngine &engine);
// The page's source in engine: the provider's image where it is installed, else the
// picture's own address.
QString source(const QQmlEngine *engine, bool isDarkMode);

} // namespace splashLogo
