#pragma once

#include "bannerStyle.h"

#include <QColor>
#include <QObject>
#include <QString>
#include <QUrl>

#include <deque>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class BannerTimerSource;

// App-wide banner queue: one banner shows at a time, at the top of the window, whatever
// page is open. A message shows 500 ms after it was asked for, or when the banner before
// it hides, whichever is later, and hides 1 s after it became visible. The connected
// banner shows at once and hides after 2 s; the retry banners stay until their button
// or another hide. A standing banner (retry, no network) steps aside for a message that
// comes while it shows and comes back after it, so no message waits behind it unread.
class BannerService : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool visible READ isVisible NOTIFY bannerChanged)
    Q_PROPERTY(QString text READ text NOTIFY bannerChanged)
    // Why a failed start-up step failed, under its text; "" for the other banners.
    Q_PROPERTY(QString cause READ cause NOTIFY bannerChanged)
    Q_PROPERTY(QString kind READ kind NOTIFY bannerChanged)
    Q_PROPERTY(QColor backgroundColor READ backgroundColor NOTIFY bannerChanged)
    Q_PROPERTY(QColor textColor READ textColor NOTIFY bannerChanged)
    Q_PROPERTY(QColor actionColor READ actionColor NOTIFY bannerChanged)
    Q_PROPERTY(QString actionLabel READ actionLabel NOTIFY bannerChanged)
    Q_PROPERTY(QUrl iconSource READ iconSource NOTIFY bannerChanged)

public:
    explicit BannerService(QObject *parent = nullptr);
    ~BannerService() override;

    // The instance the free banner functions and QML talk to (the latest made), or null.
    static BannerService *instance();

    // kind: "success", "warning", "error", "retry", "network" or "noNetwork".
    void request(const QString &kind, const QString &text);
    // A failed start-up step's retry banner that also says why the step failed.
    void requestRetry(const QString &step, const QString &cause);
    // A banner of that kind that stays until its button, whatever its kind's own time.
    void requestLasting(const QString &kind, const QString &text);

    // Tests shorten the delays or drive them by hand.
    void setTimings(const BannerTimings &timings);
    void setTimerSource(std::unique_ptr<BannerTimerSource> source);

    bool isVisible() const { return m_showing.has_value(); }
    QString text() const;
    QString cause() const;
    QString kind() const;
    QColor backgroundColor() const;
    QColor textColor() const;
    QColor actionColor() const;
    QString actionLabel() const;
    QUrl iconSource() const;

    // The banner's single button: "Dismiss" hides it, "Retry" hides it and asks again.
    Q_INVOKABLE void triggerAction();
    Q_INVOKABLE void dismiss();
    Q_INVOKABLE void retry();
    // A connectivity change clears the strip before it shows its own banner.
    Q_INVOKABLE void hideNow();

    // The start-up step behind the retry banner with this text has succeeded since (or the
    // session ended): that banner is dropped wherever it is, waiting out its delay, queued
    // or showing, so it never shows after the success. An empty text drops every retry
    // banner.
    void withdrawRetry(const QString &text = QString());

signals:
    // Emitted at once for every banner asked for, before any delay (tests and logs read it).
    void bannerRequested(const QString &kind, const QString &text);
    void bannerChanged();
    // "Retry" of the start-up retry banner: the start-up loading runs again.
    void retryRequested();
    // "Retry" of the no-network banner: the connectivity state is checked again.
    void connectivityCheckRequested();

private:
    struct Banner
    {
        quint64 id = 0;
        BannerStyle style;
        QString text;
        QString cause;
    };

    void ask(Banner banner);
    void enqueue(Banner banner);
    bool isWithdrawn(const Banner &banner) const;
    void showNextIfIdle();
    void hideShowing();

    BannerTimings m_timings;
    std::unique_ptr<BannerTimerSource> m_timers;
    std::deque<Banner> m_waiting;
    std::optional<Banner> m_showing;
    quint64 m_nextId = 1;
    // Retry banners asked for before the id went out are dropped: text ("" for all), id.
    std::vector<std::pair<QString, quint64>> m_withdrawals;
};
