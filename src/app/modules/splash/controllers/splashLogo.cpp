/*
 * Serves the splash logo through a QML image provider, using a picture decoded ahead of time where
 * there is one. preload starts the decoding and keeps its future in one process-wide state, source
 * builds the address that leads QML to the provider, and requestImage takes the future's result or
 * reads the file itself. Calling preload early saves time but is not required.
 */
#include "splashLogo.h"

#include "app/lockedFiles/utils/splashImage.h"

#include <QImageReader>
#include <QQmlEngine>
#include <QQuickImageProvider>

#include <future>
#include <mutex>
#include <optional>

namespace {
const QString providerName = QStringLiteral("splashLogo");

// The mutex guards both other members, since preload and requestImage may run on different
// threads.
struct Preloaded
{
    std::mutex mutex;
    QString id;
    std::optional<std::shared_future<QImage>> image;
};

Preloaded &preloaded()
{
    static Preloaded state;
    return state;
}

QString logoId(bool isDarkMode)
{
    return isDarkMode ? QStringLiteral("dark") : QStringLiteral("light");
}

// The format is named and not guessed: otherwise every image plugin is loaded and asked
// first, though PNG is built in.
QImage readLogo(const QString &id)
{
    QImageReader reader(QLatin1Char(':') + QStringLiteral("/qt/qml/Kovanta/") +
                            splashImage(id == QLatin1String("dark")),
                        "png");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

class LogoProvider final : public QQuickImageProvider
{
public:
    LogoProvider()
        : QQuickImageProvider(QQuickImageProvider::Image)
    {}

    QImage requestImage(const QString &id, QSize *size, const QSize &requestedSize) override
    {
        // The future is copied under the lock and waited for outside it, so a decode still running
        // does not hold the mutex. If "dark" was preloaded and "light" is asked for, ready stays
        // empty and the file is read here.
        std::optional<std::shared_future<QImage>> ready;
        {
            Preloaded &state = preloaded();
            const std::lock_guard lock(state.mutex);
            if (state.id == id)
                ready = state.image;
        }
        QImage image = ready ? ready->get() : readLogo(id);
        // Qt expects the picture's original size here, so it is set before any scaling.
        if (size != nullptr)
            *size = image.size();
        if (requestedSize.isValid() && !image.isNull())
            image = image.scaled(requestedSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        return image;
    }
};
} // namespace

namespace splashLogo {

void preload(bool isDarkMode)
{
    Preloaded &state = preloaded();
    const std::lock_guard lock(state.mutex);
    // A later call does nothing, even for the other theme.
    if (state.image)
        return;
    state.id = logoId(isDarkMode);
    // Shared, because a plain future gives its result once, while the image may be requested
    // again.
    state.image = std::async(std::launch::async, readLogo, state.id).share();
}

void installIn(QQmlEngine &engine)
{
    // The engine takes ownership of the provider.
    if (engine.imageProvider(providerName) == nullptr)
        engine.addImageProvider(providerName, new LogoProvider);
}

QString source(const QQmlEngine *engine, bool isDarkMode)
{
    if (engine == nullptr || engine->imageProvider(providerName) == nullptr)
        return splashImageUrl(isDarkMode);
    return QStringLiteral("image://") + providerName + QLatin1Char('/') + logoId(isDarkMode);
}

} // namespace splashLogo
