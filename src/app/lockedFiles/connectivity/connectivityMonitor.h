#pragma once

#include <QObject>
#include <optional>

// The kinds of connection the app tells apart.
enum class ConnectionKind { Wifi, Mobile, Bluetooth, Ethernet, None, Other };

// The platform's connectivity service. A machine without a backend reports no changes,
// which is not a failure.
class ConnectivityMonitor : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // Starts reporting changes through changed(); false when there is nothing to watch.
    virtual bool subscribe() = 0;
    virtual void unsubscribe() = 0;
    // The connection now; nullopt when the platform cannot tell.
    virtual std::optional<ConnectionKind> current() const = 0;

signals:
    void changed(ConnectionKind kind);
};
