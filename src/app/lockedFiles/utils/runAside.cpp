/*
 * Runs work on a pool of its own, so it does not queue behind tasks of the global pool;
 * waitForAsideWork blocks until that pool is idle.
 */
#include "runAside.h"

#include <QPromise>
#include <QThreadPool>
#include <memory>

namespace {
Q_GLOBAL_STATIC(QThreadPool, asidePool)
} // namespace

QFuture<void> runAside(std::function<void()> work)
{
    auto promise = std::make_shared<QPromise<void>>();
    QFuture<void> done = promise->future();
    promise->start();
    asidePool()->start([promise, work = std::move(work)] {
        work();
        promise->finish();
    });
    return done;
}

void waitForAsideWork()
{
    asidePool()->waitForDone();
}
