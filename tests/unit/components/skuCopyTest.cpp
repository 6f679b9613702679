#include "app/lockedFiles/utils/skuCopy.h"
#include "app/lockedFiles/widgets/snackBarService.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {
TEST(CopySku, PutsTheSkuOnTheClipboardAndSaysSoForFourSeconds)
{
    SnackBarService *snackBar = SnackBarService::instance();
    QSignalSpy shown(snackBar, &SnackBarService::messageShown);
    copySku(QStringLiteral("356789012345678"));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("356789012345678"));
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown.at(0).at(0).toString(), QStringLiteral("SKU Copied"));
    EXPECT_EQ(shown.at(0).at(1).toInt(), 4000);
    EXPECT_TRUE(snackBar->shown());
}

TEST(SnackBarService, ANewerMessageReplacesTheShownOneAndTimesOut)
{
    SnackBarService *snackBar = SnackBarService::instance();
    snackBar->show(QStringLiteral("first"), 5000);
    snackBar->show(QStringLiteral("second"), 30);
    EXPECT_EQ(snackBar->text(), QStringLiteral("second"));
    EXPECT_TRUE(snackBar->shown());
    QTRY_VERIFY_WITH_TIMEOUT(!snackBar->shown(), 2000);
}
} // namespace
