/*
 * Puts the resource root before scheme-less paths; empty text stays empty.
 */
#include "assetUrl.h"

#include <QUrl>

QString assetUrl(const QString &path)
{
    if (path.isEmpty() || !QUrl(path).scheme().isEmpty())
        return path;
    return QStringLiteral("qrc:/qt/qml/Kovanta/") + path;
}
