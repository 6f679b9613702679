#pragma once

#include <QObject>
#include <QString>

// App-wide banner queue. (Placeholder: queueing and timers come next.)
class BannerService : public QObject
{
    Q_OBJECT
public:
    explicit BannerService(QObject *parent = nullptr);
    ~BannerService() override;

    // The instance the free banner functions talk to; null before one is made.
    static BannerService *instance();

    // kind: "success", "warning", "error", "retry" or "network".
    void request(const QString &kind, const QString &text);

signals:
    // Emitted at once for every banner asked for, before any delay (tests and logs read it).
    void bannerRequested(const QString &kind, const QString &text);
};
