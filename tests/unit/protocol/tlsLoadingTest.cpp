#include "app/lockedFiles/api/tlsLoading.h"

#include <QtTest/QTest>
#include <gtest/gtest.h>

namespace {

// Each test runs in a process of its own, so each starts with the library not yet loaded.
TEST(TlsLoadingTest, HeldLoadingWaitsUntilStartedThenLoadsOnce)
{
    holdTlsLoading();
    const QFuture<void> loaded = tlsLoaded();
    QTest::qWait(100); // room for a load that must not start
    EXPECT_FALSE(loaded.isFinished()) << "held: nothing loads before the first frame";

    startTlsLoading();
    startTlsLoading();
    QFuture<void> waiting = loaded;
    waiting.waitForFinished();
    EXPECT_TRUE(loaded.isFinished());
    EXPECT_TRUE(tlsLoaded().isFinished());
}

TEST(TlsLoadingTest, UnheldLoadingStartsWithTheFirstRequest)
{
    QFuture<void> loaded = tlsLoaded();
    loaded.waitForFinished();
    EXPECT_TRUE(loaded.isFinished());
}

} // namespace
