#pragma once

#include "app/lockedFiles/connectivity/connectivityMonitor.h"

// A connectivity service the test drives: send() is a change event, now is what current()
// reports (nullopt: the platform cannot tell).
class FakeConnectivityMonitor final : public ConnectivityMonitor
{
public:
    bool subscribe() override
    {
        subscribed = hasBackend;
        return hasBackend;
    }
    void unsubscribe() override { subscribed = false; }
    std::optional<ConnectionKind> current() const override { return now; }

    void send(ConnectionKind kind)
    {
        now = kind;
        emit changed(kind);
    }

    bool hasBackend = true;
    bool subscribed = false;
    std::optional<ConnectionKind> now;
};
