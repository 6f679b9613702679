#pragma once

#include "connectivityMonitor.h"

// Connectivity through QNetworkInformation (NetworkManager on Linux, the OS service elsewhere).
class QtConnectivityMonitor final : public ConnectivityMonitor
{
    Q_OBJECT
public:
    using ConnectivityMonitor::ConnectivityMonitor;

    bool subscribe() override;
    void unsubscribe() override;
    std::optional<ConnectionKind> current() const override;

private:
    void report();

    bool m_subscribed = false;
    std::optional<ConnectionKind> m_lastReported;
};
