#include "parallelParts.h"

#include <QThread>
#include <QThreadPool>
#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>

namespace {
// Shared with the helpers, which may start after the caller has returned: they find no part
// left then, and never call the work.
struct Parts
{
    Parts(std::size_t count, const std::function<void(std::size_t)> &work)
        : count(count)
        , work(&work)
    {}

    const std::size_t count;
    const std::function<void(std::size_t)> *work; // the caller's, alive until every part is done
    std::atomic<std::size_t> next{0};
    std::mutex mutex;
    std::condition_variable allDone;
    std::size_t done = 0;

    void take()
    {
        for (std::size_t part; (part = next.fetch_add(1)) < count;) {
            (*work)(part);
            const std::lock_guard lock(mutex);
            if (++done == count)
                allDone.notify_all();
        }
    }
};
} // namespace

void runPartsInParallel(std::size_t parts, const std::function<void(std::size_t part)> &work)
{
    if (parts <= 1) {
        if (parts == 1)
            work(0);
        return;
    }
    auto shared = std::make_shared<Parts>(parts, work);
    const int helpers = std::min(int(parts) - 1, std::max(1, QThread::idealThreadCount()) - 1);
    for (int i = 0; i < helpers; ++i)
        QThreadPool::globalInstance()->start([shared] { shared->take(); });
    shared->take();
    std::unique_lock lock(shared->mutex);
    shared->allDone.wait(lock, [&] { return shared->done == parts; });
}
