/*
 * Queues a coroutine that awaits the installed notice, then the local logout, with one flag
 * keeping runs from overlapping.
 */
#include "forcedSignOut.h"

#include "app/lockedFiles/storage/logoutActions.h"

#include <QCoreApplication>
#include <QTimer>

namespace {
ForcedSignOutNotice currentNotice;
bool signingOut = false;

QCoro::Task<> signOut()
{
    if (signingOut)
        co_return;
    signingOut = true;
    // The copy keeps the callable alive while its coroutine is suspended, even if another is
    // installed meanwhile.
    if (const ForcedSignOutNotice notice = currentNotice)
        co_await notice();
    co_await localLogoutAction();
    signingOut = false;
}
} // namespace

void startForcedSignOut()
{
    QTimer::singleShot(0, QCoreApplication::instance(), [] { signOut(); });
}

void setForcedSignOutNotice(ForcedSignOutNotice notice)
{
    currentNotice = std::move(notice);
}
