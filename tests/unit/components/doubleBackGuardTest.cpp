#include "app/lockedFiles/widgets/doubleBackGuard.h"
#include "app/lockedFiles/widgets/snackBarService.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {
TEST(DoubleBackGuard, FirstPressWarnsForFourSecondsSecondPressCloses)
{
    QSignalSpy shown(SnackBarService::instance(), &SnackBarService::messageShown);
    DoubleBackGuard guard;
    EXPECT_FALSE(guard.press());
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown.at(0).at(0).toString(), QStringLiteral("Press back again to exit"));
    EXPECT_EQ(shown.at(0).at(1).toInt(), 4000);
    EXPECT_TRUE(guard.press());
    EXPECT_EQ(shown.size(), 1);
    EXPECT_EQ(guard.windowMs(), 2000);
}

TEST(DoubleBackGuard, APressAfterTheWindowStartsOver)
{
    DoubleBackGuard guard;
    guard.setWindowMs(40);
    EXPECT_FALSE(guard.press());
    QTest::qWait(80);
    EXPECT_FALSE(guard.press());
    EXPECT_TRUE(guard.press());
    // After closing, the next press warns again.
    EXPECT_FALSE(guard.press());
}
} // namespace
