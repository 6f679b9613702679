/*
 * Decides which origin requests go to and builds the API and media addresses on it. The origin,
 * refusal and base-address getters all go through currentOrigin(), which reads the environment
 * again at each call and passes the value with the build's host to resolveServerOrigin(). A
 * refusal travels as an empty origin plus a reason, and the base addresses then stay empty too
 * instead of becoming a bare path.
 */
#include "serverAddress.h"

#include "serverHost.h"

#include <QHostAddress>
#include <QUrl>
#include <cstdio>

namespace {
bool isLoopbackHost(const QString &host)
{
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

// Plain http would send the bearer token in clear, so it is only for this machine.
bool isAcceptedOverride(const QUrl &url)
{
    if (!url.isValid() || url.host().isEmpty())
        return false;
    if (url.scheme() == QLatin1String("https"))
        return true;
    return url.scheme() == QLatin1String("http") && isLoopbackHost(url.host());
}

ResolvedOrigin currentOrigin()
{
    const ResolvedOrigin resolved =
        resolveServerOrigin(qEnvironmentVariable("KOVANTA_SERVER_URL"), buildServerHost());
    if (!resolved.refusal.isEmpty()) {
        // Said once per value, not at every request; on stderr whatever the logging rules.
        static QString lastRefusal;
        if (resolved.refusal != lastRefusal) {
            std::fprintf(stderr, "kovanta: %s\n", qPrintable(resolved.refusal));
            std::fflush(stderr);
        }
        lastRefusal = resolved.refusal;
    }
    return resolved;
}
} // namespace

ResolvedOrigin resolveServerOrigin(const QString &overrideUrl, const QString &buildHost)
{
    const QString trimmed = overrideUrl.trimmed();
    // An unset, empty or blank override counts as none, not as a refused one.
    if (trimmed.isEmpty())
        return {QStringLiteral("https://") + buildHost, {}};
    // Strict parsing leaves malformed text invalid instead of repairing it, so
    // isAcceptedOverride() refuses it.
    const QUrl url(trimmed, QUrl::StrictMode);
    if (!isAcceptedOverride(url)) {
        // Never the raw text: it may hold a password.
        const QString shown = url.isValid() ? QStringLiteral("KOVANTA_SERVER_URL=") +
                                                  url.toDisplayString(QUrl::RemoveUserInfo)
                                            : QStringLiteral("KOVANTA_SERVER_URL");
        return {{},
                QStringLiteral("Server address refused: %1 is neither https nor http on this "
                               "machine (127.0.0.1, localhost). Nothing is sent.")
                    .arg(shown)};
    }
    return {url.adjusted(QUrl::RemoveUserInfo | QUrl::RemovePath | QUrl::RemoveQuery |
                         QUrl::RemoveFragment)
                .toString(),
            {}};
}

QString buildServerHost()
{
    return QStringLiteral(KOVANTA_SERVER_HOST);
}

QString serverOrigin()
{
    return currentOrigin().origin;
}

QString serverAddressRefusal()
{
    return currentOrigin().refusal;
}

QString apiBaseUrl()
{
    const QString origin = serverOrigin();
    return origin.isEmpty() ? QString() : origin + QStringLiteral("/kovanta/_api/");
}

QString mediaBaseUrl()
{
    const QString origin = serverOrigin();
    return origin.isEmpty() ? QString() : origin + QStringLiteral("/kovanta/_media/");
}
