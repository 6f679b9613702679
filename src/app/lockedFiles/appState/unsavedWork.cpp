/*
 * Keeps the holders to ask about unsaved input and a count of running saves, which SaveInFlight
 * raises and lowers. savesSettled() waits for the signal sent when that count falls to zero.
 */
#include "unsavedWork.h"

#include <QCoreApplication>
#include <QCoro/QCoroSignal>
#include <QPointer>
#include <algorithm>

UnsavedWork &UnsavedWork::instance()
{
    // The application object is the parent and deletes the instance; the QPointer then turns null
    // instead of dangling.
    static QPointer<UnsavedWork> current;
    if (!current)
        current = new UnsavedWork(QCoreApplication::instance());
    return *current;
}

void UnsavedWork::watch(const QObject *holder, std::function<bool()> holdsUnsavedInput)
{
    // Watching again replaces the holder's earlier question.
    unwatch(holder);
    m_holders.push_back({holder, std::move(holdsUnsavedInput)});
}

void UnsavedWork::unwatch(const QObject *holder)
{
    std::erase_if(m_holders, [holder](const Holder &held) { return held.holder == holder; });
}

bool UnsavedWork::anyUnsavedInput() const
{
    return std::any_of(m_holders.begin(), m_holders.end(),
                       [](const Holder &held) { return held.holdsUnsavedInput(); });
}

UnsavedWork::SaveInFlight::SaveInFlight()
{
    ++instance().m_saves;
}

UnsavedWork::SaveInFlight::~SaveInFlight()
{
    UnsavedWork &work = instance();
    if (--work.m_saves == 0)
        emit work.noSaveInFlight();
}

QCoro::Task<bool> UnsavedWork::savesSettled(std::chrono::milliseconds limit)
{
    QPointer<UnsavedWork> self(this);
    if (m_saves > 0)
        co_await qCoro(this, &UnsavedWork::noSaveInFlight, limit);
    // Checked afresh, since the wait may also end at the limit, or with this object gone.
    co_return self && self->m_saves == 0;
}
