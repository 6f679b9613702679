/*
 * Checks the widths at which AppResponsiveWidget changes class, and the size it gives the window
 * at start. Each row of the table sets one window width on a fresh object and compares six flags,
 * then the static mobileWidth() for the same width. The rows pair each limit with the width just
 * below it, so a limit that is off by one fails a row.
 */
#include "app/theme/appResponsiveWidget.h"

#include <QVariant>
#include <gtest/gtest.h>
#include <vector>

namespace {

// The flags overlap: mini widths are mobile too, and large or extra large ones are desktop too,
// but large ends where extra large begins. At 1140 desktop and large hold, at 1400 desktop and
// extra large. Rows are filled by position, so the field order must match the table's heading.
struct WidthCase
{
    qreal width;
    bool mini, mobile, tablet, desktop, large, extraLarge;
};

// Test names must be unique and hold no dot, so the width is cut to a whole number: 959 gives
// Width959.
std::string widthName(const ::testing::TestParamInfo<WidthCase> &info)
{
    return "Width" + std::to_string(static_cast<int>(info.param.width));
}

class WidthClasses : public ::testing::TestWithParam<WidthCase>
{};

TEST_P(WidthClasses, FollowTheWindowWidth)
{
    const WidthCase &c = GetParam();
    AppResponsiveWidget widths;
    widths.setWindowWidth(c.width);
    // Read as QML reads them.
    EXPECT_EQ(widths.property("isMiniScreen").toBool(), c.mini);
    EXPECT_EQ(widths.property("isMobile").toBool(), c.mobile);
    EXPECT_EQ(widths.property("isTablet").toBool(), c.tablet);
    EXPECT_EQ(widths.property("isDesktop").toBool(), c.desktop);
    EXPECT_EQ(widths.property("isLargeScreen").toBool(), c.large);
    EXPECT_EQ(widths.property("isExtraLargeScreen").toBool(), c.extraLarge);
    EXPECT_EQ(AppResponsiveWidget::mobileWidth(c.width), c.mobile);
}

//                                  mini   mobile tablet desktop large  xlarge
INSTANTIATE_TEST_SUITE_P(Boundaries, WidthClasses,
                         ::testing::Values(WidthCase{300, true, true, false, false, false, false},
                                           WidthCase{339, true, true, false, false, false, false},
                                           WidthCase{340, false, true, false, false, false, false},
                                           WidthCase{767, false, true, false, false, false, false},
                                           WidthCase{768, false, false, true, false, false, false},
                                           WidthCase{959, false, false, true, false, false, false},
                                           WidthCase{960, false, false, false, true, false, false},
                                           WidthCase{1139, false, false, false, true, false, false},
                                           WidthCase{1140, false, false, false, true, true, false},
                                           WidthCase{1200, false, false, false, true, true, false},
                                           WidthCase{1399, false, false, false, true, true, false},
                                           WidthCase{1400, false, false, false, true, false, true}),
                         widthName);

// The window opens at the usual size, or smaller where the screen leaves less room.
TEST(StartWindowSize, FitsTheRoomTheScreenLeaves)
{
    struct Case
    {
        int width, height;
        QSize size;
    };
    // Each side is limited on its own: room of 700 x 1200 gives 700 x 680. Room of 0 x 0 gives the
    // usual 1024 x 680, not an empty window.
    for (const Case &c : std::vector<Case>{{1920, 1050, {1024, 680}},
                                           {1024, 680, {1024, 680}},
                                           {700, 1200, {700, 680}},
                                           {700, 500, {700, 500}},
                                           {0, 0, {1024, 680}}}) {
        EXPECT_EQ(AppResponsiveWidget::startWindowSize(c.width, c.height), c.size)
            << c.width << " x " << c.height;
    }
}

} // namespace
