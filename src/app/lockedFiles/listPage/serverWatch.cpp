/*
 * Keeps one request to the server going at a time through a single-shot timer. watchFor starts the
 * timer; when it fires, ask drops the tabs that no longer wait, awaits the reply, then either
 * emits serverAnswered or starts the timer again. While m_asking is set, watchFor only adds the
 * tab, and the end of ask decides whether another wait follows.
 */
#include "serverWatch.h"

#include "app/lockedFiles/api/basicApiProvider.h"
#include "listTab.h"

#include <QCoreApplication>
#include <QPointer>
#include <algorithm>

namespace {
std::chrono::milliseconds currentAskInterval{5000};
} // namespace

ServerWatch &ServerWatch::instance()
{
    static QPointer<ServerWatch> watch;
    // The QPointer turns null once the application object deletes its child, so no dangling watch
    // is returned.
    if (!watch)
        watch = new ServerWatch(QCoreApplication::instance());
    return *watch;
}

ServerWatch::ServerWatch(QObject *parent)
    : QObject(parent)
{
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, [this] { ask(); });
}

void ServerWatch::watchFor(ListTab *tab)
{
    if (tab && std::find(m_waiting.begin(), m_waiting.end(), tab) == m_waiting.end())
        m_waiting.emplace_back(tab);
    if (!m_asking)
        m_timer.start(currentAskInterval); // a new failure: the next ask a whole wait away
}

bool ServerWatch::anyoneWaits()
{
    std::erase_if(m_waiting,
                  [](const QPointer<ListTab> &tab) { return !tab || !tab->waitsForServer(); });
    return !m_waiting.empty();
}

QCoro::Task<> ServerWatch::ask()
{
    if (!anyoneWaits())
        co_return;
    m_asking = true;
    // The watch may be destroyed during the await, so self is tested before a member is touched.
    QPointer<ServerWatch> self(this);
    const bool answered = co_await BasicApiProvider::serverAnswers();
    if (!self)
        co_return;
    m_asking = false;
    if (answered) {
        // Emptied before the signal, so a tab that fails again in a slot can register anew.
        m_waiting.clear();
        emit serverAnswered();
    } else if (anyoneWaits()) {
        m_timer.start(currentAskInterval);
    }
}

std::chrono::milliseconds ServerWatch::askInterval()
{
    return currentAskInterval;
}

void ServerWatch::setAskInterval(std::chrono::milliseconds interval)
{
    currentAskInterval = interval;
}
