#include "app/lockedFiles/widgets/doubleTapZoom.h"
#include "app/lockedFiles/widgets/zoomRules.h"

#include <gtest/gtest.h>

namespace {
TEST(ZoomRules, DoubleTapGoesToTwoOnlyFromExactlyOne)
{
    EXPECT_EQ(ZoomRules::doubleTapTarget(1.0), 2.0);
    EXPECT_EQ(ZoomRules::doubleTapTarget(2.0), 1.0);
    EXPECT_EQ(ZoomRules::doubleTapTarget(1.7), 1.0);
    EXPECT_EQ(ZoomRules::doubleTapTarget(1.0000001), 1.0);
    EXPECT_EQ(ZoomRules::doubleTapTarget(0.9), 1.0);
}

TEST(ZoomRules, PinchesSpringBackIntoRange)
{
    EXPECT_EQ(ZoomRules::settledScale(0.7), 0.9);
    EXPECT_EQ(ZoomRules::settledScale(3.5), 3.0);
    EXPECT_EQ(ZoomRules::settledScale(1.4), 1.4);
}

TEST(ZoomRules, PicturesTakeHalfOfWideWindows)
{
    EXPECT_EQ(ZoomRules::pictureWidth(1000), 1000);
    EXPECT_EQ(ZoomRules::pictureWidth(1200), 600);
}

TEST(DoubleTapZoom, ZoomingInKeepsTheTappedPointInPlace)
{
    DoubleTapZoom zoom;
    const QPointF tap(100, 50);
    zoom.begin(tap, 1.0, QPointF(0, 0), 2.0, QSizeF(300, 200));
    EXPECT_EQ(zoom.offsetFor(1.0), QPointF(0, 0));
    EXPECT_EQ(zoom.offsetFor(2.0), QPointF(-100, -50));
    // Half way the point under the finger has not moved: offset + point * scale == tap.
    const QPointF half = zoom.offsetFor(1.5);
    EXPECT_EQ(half + QPointF(100, 50) * 1.5, tap);
}

TEST(DoubleTapZoom, ZoomingBackEndsCentred)
{
    DoubleTapZoom zoom;
    zoom.begin(QPointF(10, 10), 2.0, QPointF(-80, -40), 1.0, QSizeF(300, 200));
    EXPECT_EQ(zoom.offsetFor(1.0), QPointF(0, 0));
    zoom.begin(QPointF(10, 10), 0.7, QPointF(45, 30), 0.9, QSizeF(300, 200));
    EXPECT_EQ(zoom.offsetFor(0.9), QPointF(15, 10));
}
} // namespace
