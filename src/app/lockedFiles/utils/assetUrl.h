#pragma once

#include <QString>

// The resource address of a bundled asset named by its path ("assets/lottie/empty_lottie.json").
// Text that already carries a scheme ("qrc:", "file:", "https:") is returned as it is.
QString assetUrl(const QString &path);
