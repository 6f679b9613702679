#include "app/lockedFiles/utils/parallelParts.h"
#include "app/lockedFiles/utils/runAside.h"

#include <QFuture>
#include <atomic>
#include <gtest/gtest.h>
#include <vector>

namespace {

// Every part runs exactly once before the call returns, with more parts than threads and
// with a part that shares out parts of its own (a long answer's parse does).
TEST(ParallelPartsTest, EveryPartRunsOnceEvenNested)
{
    for (const std::size_t parts :
         {std::size_t(0), std::size_t(1), std::size_t(3), std::size_t(200)}) {
        std::vector<std::atomic<int>> runs(parts);
        std::vector<std::atomic<int>> innerRuns(parts * 4);
        runPartsInParallel(parts, [&](std::size_t part) {
            runPartsInParallel(4, [&](std::size_t inner) { ++innerRuns[part * 4 + inner]; });
            ++runs[part];
        });
        for (std::size_t i = 0; i < parts; ++i)
            ASSERT_EQ(runs[i].load(), 1) << parts << " parts, part " << i;
        for (std::size_t i = 0; i < innerRuns.size(); ++i)
            ASSERT_EQ(innerRuns[i].load(), 1) << parts << " parts, inner part " << i;
    }
}

// Work set aside ends its future once done, even while the shared pool is busy.
TEST(ParallelPartsTest, AsideWorkFinishesItsFuture)
{
    std::atomic<bool> ran = false;
    QFuture<void> done = runAside([&] {
        runPartsInParallel(64, [](std::size_t) {});
        ran = true;
    });
    done.waitForFinished();
    EXPECT_TRUE(ran);
    EXPECT_TRUE(done.isFinished());
}

} // namespace
