/*
 * Reduces Qt's reachability and transport medium to one ConnectionKind and emits changed() when
 * that kind differs from the last one noted. subscribe() notes the present kind and connects both
 * Qt signals to report(), which reads the state afresh through current(). current() also works
 * without a subscription, because it loads the backend itself.
 */
#include "qtConnectivityMonitor.h"

#include <QNetworkInformation>

namespace {
QNetworkInformation *backend()
{
    if (!QNetworkInformation::instance())
        QNetworkInformation::loadDefaultBackend();
    return QNetworkInformation::instance();
}

ConnectionKind kindOf(const QNetworkInformation &info)
{
    using R = QNetworkInformation::Reachability;
    using M = QNetworkInformation::TransportMedium;
    // Reachability decides first: the medium counts only when there is some connection, so a
    // disconnected Wi-Fi adapter gives None, not Wifi.
    if (info.reachability() == R::Disconnected)
        return ConnectionKind::None;
    if (info.reachability() == R::Unknown)
        return ConnectionKind::Other;
    switch (info.transportMedium()) {
    case M::WiFi:
        return ConnectionKind::Wifi;
    case M::Cellular:
        return ConnectionKind::Mobile;
    case M::Bluetooth:
        return ConnectionKind::Bluetooth;
    case M::Ethernet:
        return ConnectionKind::Ethernet;
    default:
        return ConnectionKind::Other; // a VPN or a medium the backend does not name
    }
}
} // namespace

bool QtConnectivityMonitor::subscribe()
{
    QNetworkInformation *info = backend();
    if (!info)
        return false;
    // Connecting a second time would run report() twice for each signal.
    if (m_subscribed)
        return true;
    m_subscribed = true;
    // The kind at this moment is the baseline and is not announced; a caller that needs it asks
    // current().
    m_lastReported = kindOf(*info);
    connect(info, &QNetworkInformation::reachabilityChanged, this, &QtConnectivityMonitor::report);
    connect(info, &QNetworkInformation::transportMediumChanged, this,
            &QtConnectivityMonitor::report);
    return true;
}

void QtConnectivityMonitor::unsubscribe()
{
    // Uses instance(), not backend(): ending a subscription must not load a backend.
    if (QNetworkInformation *info = QNetworkInformation::instance())
        disconnect(info, nullptr, this, nullptr);
    m_subscribed = false;
}

std::optional<ConnectionKind> QtConnectivityMonitor::current() const
{
    QNetworkInformation *info = backend();
    if (!info)
        return std::nullopt;
    return kindOf(*info);
}

void QtConnectivityMonitor::report()
{
    // Reachability and medium change in pairs; one event per change of the kind.
    const std::optional<ConnectionKind> kind = current();
    if (!kind || kind == m_lastReported)
        return;
    m_lastReported = kind;
    emit changed(*kind);
}
