/*
 * Holds back a window's close event while saves run or input is unsaved, and repeats the close
 * once that is settled. An event filter must answer at once, so it refuses the event and starts a
 * coroutine. That waits for the saves, asks the user if needed and, when leaving, closes the
 * window itself.
 */
#include "windowCloseGuard.h"

#include "app/lockedFiles/api/basicApiProvider.h"
#include "app/lockedFiles/appState/unsavedWork.h"
#include "app/lockedFiles/banners/banners.h"
#include "app/lockedFiles/widgets/confirmationService.h"

#include <QEvent>
#include <QWindow>

namespace {
constexpr std::chrono::milliseconds waitBeyondDeadline{5000};
std::chrono::milliseconds chosenWaitLimit{0};
} // namespace

WindowCloseGuard::WindowCloseGuard(QWindow *window)
    : QObject(window)
    , m_window(window)
{
    if (window)
        window->installEventFilter(this);
}

WindowCloseGuard::~WindowCloseGuard()
{
    if (m_window)
        m_window->removeEventFilter(this);
}

std::chrono::milliseconds WindowCloseGuard::saveWaitLimit()
{
    return chosenWaitLimit.count() > 0 ? chosenWaitLimit
                                       : BasicApiProvider::requestDeadline() + waitBeyondDeadline;
}

void WindowCloseGuard::setSaveWaitLimit(std::chrono::milliseconds limit)
{
    chosenWaitLimit = limit;
}

bool WindowCloseGuard::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_window || event->type() != QEvent::Close || m_leaving)
        return QObject::eventFilter(watched, event);
    const UnsavedWork &work = UnsavedWork::instance();
    // During a hold even a request that finds nothing unsaved is refused, since the running
    // coroutine decides.
    if (!m_holding && work.savesInFlight() == 0 && !work.anyUnsavedInput())
        return QObject::eventFilter(watched, event);
    event->ignore();
    if (!m_holding) {
        m_holding = true;
        settleThenClose();
    }
    return true;
}

QCoro::Task<> WindowCloseGuard::settleThenClose()
{
    // The guard is the window's child and can be destroyed during either co_await, so this pointer
    // is checked before members are used again.
    QPointer<WindowCloseGuard> self(this);
    if (UnsavedWork::instance().savesInFlight() > 0) {
        myMaterialBanner(QStringLiteral("Waiting For The Save To Finish Before Closing"),
                         QStringLiteral("warning"));
        co_await UnsavedWork::instance().savesSettled(saveWaitLimit());
        if (!self)
            co_return;
    }
    // Read after the wait, so input that changed meanwhile counts.
    bool leave = !UnsavedWork::instance().anyUnsavedInput();
    if (!leave) {
        leave = co_await ConfirmationService::instance()->confirmQuestion(
            QString::fromLatin1(question), QStringLiteral("Leave"), QStringLiteral("Stay"));
        if (!self)
            co_return;
    }
    m_holding = false;
    if (leave && m_window) {
        // Set before close(), whose event passes through eventFilter again and would otherwise be
        // examined like a new request.
        m_leaving = true;
        m_window->close();
    }
}
