#pragma once

#include "app/lockedFiles/banners/bannerTimerSource.h"

#include <QPointer>
#include <vector>

// Timers that fire only when the test moves the time on, in due order.
class ManualTimerSource final : public BannerTimerSource
{
public:
    void singleShot(int delayMs, QObject *context, std::function<void()> action) override
    {
        m_pending.push_back({m_nowMs + delayMs, m_nextSeq++, context, std::move(action)});
    }

    // Moves the clock to `targetMs`, firing every timer due by then (timers they start too).
    void advanceTo(qint64 targetMs)
    {
        for (;;) {
            auto due = m_pending.end();
            for (auto it = m_pending.begin(); it != m_pending.end(); ++it) {
                if (it->dueMs <= targetMs && (due == m_pending.end() || it->dueMs < due->dueMs ||
                                              (it->dueMs == due->dueMs && it->seq < due->seq)))
                    due = it;
            }
            if (due == m_pending.end())
                break;
            Pending fired = std::move(*due);
            m_pending.erase(due);
            m_nowMs = fired.dueMs;
            if (fired.context)
                fired.action();
        }
        m_nowMs = targetMs;
    }

    qint64 nowMs() const { return m_nowMs; }

private:
    struct Pending
    {
        qint64 dueMs;
        quint64 seq;
        QPointer<QObject> context;
        std::function<void()> action;
    };
    std::vector<Pending> m_pending;
    qint64 m_nowMs = 0;
    quint64 m_nextSeq = 0;
};
