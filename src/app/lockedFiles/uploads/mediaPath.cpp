#include "mediaPath.h"

#include "app/lockedFiles/api/serverAddress.h"
#include "app/lockedFiles/storage/decodeToken.h"

#include <QUrl>

namespace {
// A part that is only "." or ".." would climb a level however it is written: every URL parser
// (QUrl included) reads "%2E" as ".", so encoding the dots does not help. Such a part names no
// stored file, so the path gets no address at all.
bool isDotSegment(const QString &text)
{
    return text == QLatin1String(".") || text == QLatin1String("..");
}

QString segment(const QString &text)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(text));
}
} // namespace

QString mediaPathFor(const QString &dbName, const QString &folder, const QString &fileName)
{
    const QString base = mediaBaseUrl(); // empty: the server address was refused
    if (base.isEmpty() || isDotSegment(dbName) || isDotSegment(folder) || isDotSegment(fileName))
        return {};
    return base + segment(dbName) + QLatin1Char('/') + segment(folder) + QLatin1Char('/') +
           segment(fileName);
}

QString prepareMediaPath(const QString &folder, const QString &fileName)
{
    return mediaPathFor(decodeToken().textClaim("newDbName"), folder, fileName);
}
