#include "serverAddress.h"

#include "apiLog.h"
#include "serverHost.h"

#include <QHostAddress>
#include <QUrl>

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
} // namespace

QString resolveServerOrigin(const QString &overrideUrl, const QString &buildHost)
{
    const QString buildOrigin = QStringLiteral("https://") + buildHost;
    const QString trimmed = overrideUrl.trimmed();
    if (trimmed.isEmpty())
        return buildOrigin;
    const QUrl url(trimmed, QUrl::StrictMode);
    if (!isAcceptedOverride(url)) {
        static QString lastRefused; // warn once per value, not at every request
        if (trimmed != lastRefused)
            qCWarning(lcApi).noquote()
                << "KOVANTA_SERVER_URL refused (https, or http on a loopback "
                   "address only):"
                << url.toDisplayString(QUrl::RemoveUserInfo) << "- using" << buildOrigin;
        lastRefused = trimmed;
        return buildOrigin;
    }
    return url
        .adjusted(QUrl::RemoveUserInfo | QUrl::RemovePath | QUrl::RemoveQuery |
                  QUrl::RemoveFragment)
        .toString();
}

QString buildServerHost()
{
    return QStringLiteral(KOVANTA_SERVER_HOST);
}

QString serverOrigin()
{
    return resolveServerOrigin(qEnvironmentVariable("KOVANTA_SERVER_URL"), buildServerHost());
}

QString apiBaseUrl()
{
    return serverOrigin() + QStringLiteral("/kovanta/_api/");
}

QString mediaBaseUrl()
{
    return serverOrigin() + QStringLiteral("/kovanta/_media/");
}
