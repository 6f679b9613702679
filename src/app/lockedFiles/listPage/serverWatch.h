#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>

#include <QCoro/QCoroTask>
#include <chrono>
#include <vector>

class ListTab;

// Watches for the server to answer again after a list fetch got no answer: asks it now and
// then with a quiet request (no banner), and says so once any answer comes. The list
// controllers then load their shown list again by themselves. It asks only while a tab
// still waits: one that is gone, or has loaded meanwhile, waits no more.
class ServerWatch : public QObject
{
    Q_OBJECT
public:
    // The app-wide one, made on first use (owned by the application object).
    static ServerWatch &instance();

    // The tab got no answer: starts asking, unless it is asking already.
    void watchFor(ListTab *tab);
    bool isWatching() const { return m_timer.isActive() || m_asking; }

    // The wait between two asks: 5 s; tests shorten it.
    static std::chrono::milliseconds askInterval();
    static void setAskInterval(std::chrono::milliseconds interval);

signals:
    void serverAnswered();

private:
    explicit ServerWatch(QObject *parent);
    QCoro::Task<> ask();
    bool anyoneWaits();

    std::vector<QPointer<ListTab>> m_waiting;
    QTimer m_timer;
    bool m_asking = false;
};
