// The app-wide controller's connectivity watch: status, banners and the no-network warning.
#include "globalController.h"

#include "app/lockedFiles/banners/bannerService.h"
#include "app/lockedFiles/banners/banners.h"
#include "app/lockedFiles/widgets/snackBarService.h"

#include <QTimer>

namespace {
const QString retryKind = QStringLiteral("retry");

// Takes away start-up "Retry" banners on screen (they have no timer, so one would keep every
// later banner waiting) and hands back the last one's text, to be shown again afterwards.
QString takeShowingRetryBanners(BannerService &banners)
{
    QString retryText;
    while (banners.isVisible() && banners.kind() == retryKind) {
        retryText = banners.text();
        banners.hideNow();
    }
    return retryText;
}

// A connectivity change first hides whatever banner is on screen.
QString hideShowingBannerKeepingRetry()
{
    BannerService *banners = BannerService::instance();
    if (!banners)
        return {};
    QString retryText = takeShowingRetryBanners(*banners);
    banners->hideNow();
    const QString promoted = takeShowingRetryBanners(*banners);
    return promoted.isEmpty() ? retryText : promoted;
}

void showAgain(const QString &retryText)
{
    if (!retryText.isEmpty())
        myMaterialRetryBanner(retryText);
}

QString connectionName(ConnectionKind kind)
{
    switch (kind) {
    case ConnectionKind::Wifi:
        return QStringLiteral("Wifi");
    case ConnectionKind::Mobile:
        return QStringLiteral("Mobile Data");
    case ConnectionKind::Bluetooth:
        return QStringLiteral("Bluetooth");
    case ConnectionKind::Ethernet:
        return QStringLiteral("Ethernet");
    default:
        return {};
    }
}
} // namespace

void GlobalController::subscribeToConnectivity()
{
    if (m_closed || m_subscribed || !m_connectivity)
        return;
    // No backend on this machine: no events, and nothing to report.
    if (!m_connectivity->subscribe())
        return;
    m_subscribed = true;
    connect(m_connectivity.get(), &ConnectivityMonitor::changed, this,
            &GlobalController::updateConnectionStatus);
}

QCoro::Task<> GlobalController::checkMyConnect()
{
    if (!m_connectivity)
        co_return;
    const std::optional<ConnectionKind> kind = m_connectivity->current();
    if (kind) // the platform could not tell: nothing happens
        updateConnectionStatus(*kind);
}

void GlobalController::updateConnectionStatus(ConnectionKind kind)
{
    ++m_connectionEventCount;
    const QString retryText = hideShowingBannerKeepingRetry();

    if (kind == ConnectionKind::None) {
        setConnectionStatus(0);
        if (m_connectionEventCount > 1) {
            m_lastLossEvent = m_connectionEventCount;
            QTimer::singleShot(m_timings.noNetworkBannerMs, this,
                               [this, loss = m_lastLossEvent] { showNoNetworkIfStillLost(loss); });
        }
    } else if (kind == ConnectionKind::Other) {
        showSnackBar(QStringLiteral("Network Error\nFailed to get Network Status"),
                     m_timings.networkErrorSnackMs);
    } else {
        setConnectionStatus(1);
        networkFoundBanner(connectionName(kind));
    }
    showAgain(retryText);
}

void GlobalController::showNoNetworkIfStillLost(int lossEvent)
{
    // A connection that came back in between, or a later loss with its own timer, wins.
    if (m_connectionStatus != 0 || lossEvent != m_lastLossEvent)
        return;
    BannerService *banners = BannerService::instance();
    const QString retryText = banners ? takeShowingRetryBanners(*banners) : QString();
    noNetworkBanner();
    showAgain(retryText);
}

void GlobalController::setConnectionStatus(int status)
{
    if (m_connectionStatus == status)
        return;
    m_connectionStatus = status;
    emit connectionStatusChanged();
}
