/*
 * Remembers the view engine through a QPointer, so a clear that comes after the engine is
 * destroyed finds null and does nothing.
 */
#include "mediaImages.h"

#include <QAbstractNetworkCache>
#include <QNetworkAccessManager>
#include <QPointer>
#include <QQmlEngine>

namespace {
QPointer<QQmlEngine> &mediaEngine()
{
    static QPointer<QQmlEngine> engine;
    return engine;
}
} // namespace

void noteMediaImageEngine(QQmlEngine *engine)
{
    mediaEngine() = engine;
}

void clearMediaImages()
{
    QQmlEngine *engine = mediaEngine();
    if (!engine)
        return;
    QNetworkAccessManager *network = engine->networkAccessManager();
    if (!network)
        return;
    // A network manager that was given no cache returns null here.
    if (QAbstractNetworkCache *cache = network->cache())
        cache->clear();
    network->clearAccessCache();
    network->clearConnectionCache();
}
