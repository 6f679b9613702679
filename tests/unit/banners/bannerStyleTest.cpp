/*
 * Checks the look that bannerStyleFor gives each banner kind, using default timings. Every table
 * row holds a kind and the style expected for it, and the single parameterised test compares them
 * field by field. Kinds that are not known, the empty one included, are expected to fall back to
 * the success style.
 */
#include "app/lockedFiles/banners/bannerStyle.h"

#include <gtest/gtest.h>

namespace {

struct StyleCase
{
    const char *name;
    const char *kind;
    // The kind the style reports back, which differs from the one asked for on a fallback: "info"
    // comes back as "success".
    const char *shownKind;
    QColor background;
    QColor text;
    QColor action;
    const char *label;
    // Zero in the two rows whose button reads Retry; the rows with Dismiss have a positive time.
    int visibleMs;
    // File name without folder or extension. It is matched at the end of the path, so
    // "bannerNetwork" does not accept "bannerNoNetwork.svg".
    const char *icon;
};

class BannerStyleTable : public ::testing::TestWithParam<StyleCase>
{};

TEST_P(BannerStyleTable, LooksAsItsKind)
{
    const StyleCase &c = GetParam();
    const BannerStyle style = bannerStyleFor(QString::fromUtf8(c.kind), BannerTimings{});
    EXPECT_EQ(style.kind, QString::fromUtf8(c.shownKind));
    EXPECT_EQ(style.background, c.background);
    EXPECT_EQ(style.textColor, c.text);
    EXPECT_EQ(style.actionColor, c.action);
    EXPECT_EQ(bannerActionLabel(style.action), QString::fromUtf8(c.label));
    EXPECT_EQ(style.visibleMs, c.visibleMs);
    EXPECT_TRUE(style.icon.path().endsWith(QString::fromUtf8(c.icon) + QStringLiteral(".svg")));
}

// Objects at namespace scope in one file are initialised from top to bottom, so the colours stand
// above the table that copies them.
const QColor yellow(0xFF, 0xEB, 0x3B);
const QColor orange(0xFF, 0x98, 0x00);
const QColor red(0xF4, 0x43, 0x36);
const QColor blue(0x21, 0x96, 0xF3);
const QColor black(Qt::black);
const QColor white(Qt::white);

// The first field of each row becomes the test's name, so it must be unique and hold only letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Table, BannerStyleTable,
                         ::testing::Values(StyleCase{"Success", "success", "success", yellow, black,
                                                     blue, "Dismiss", 1000, "bannerSuccess"},
                                           StyleCase{"Warning", "warning", "warning", orange, black,
                                                     black, "Dismiss", 1000, "bannerWarning"},
                                           StyleCase{"Error", "error", "error", red, white, yellow,
                                                     "Dismiss", 1000, "bannerError"},
                                           StyleCase{"UnknownLooksLikeSuccess", "info", "success",
                                                     yellow, black, blue, "Dismiss", 1000,
                                                     "bannerSuccess"},
                                           StyleCase{"EmptyLooksLikeSuccess", "", "success", yellow,
                                                     black, blue, "Dismiss", 1000, "bannerSuccess"},
                                           StyleCase{"Retry", "retry", "retry", yellow, black, blue,
                                                     "Retry", 0, "bannerError"},
                                           StyleCase{"Connected", "network", "network", yellow,
                                                     black, blue, "Dismiss", 2000, "bannerNetwork"},
                                           StyleCase{"NoNetwork", "noNetwork", "noNetwork", red,
                                                     white, yellow, "Retry", 0, "bannerNoNetwork"}),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
