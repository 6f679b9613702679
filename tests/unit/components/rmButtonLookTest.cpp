#include "app/lockedFiles/widgets/rmButtonLook.h"

#include <gtest/gtest.h>

namespace {
struct LookCase
{
    const char *state;
    QString label;
    const char *iconFile; // "" when no icon shows
    QRgb colour;
    bool busy;
    bool pressable;
};

class RmButtonLooks : public testing::TestWithParam<LookCase>
{};

TEST_P(RmButtonLooks, FollowTheButtonState)
{
    const LookCase &c = GetParam();
    RmButtonLook look;
    look.setText(QStringLiteral("Sign In"));
    look.setButtonState(QString::fromLatin1(c.state));
    EXPECT_EQ(look.label(), c.label);
    if (*c.iconFile == '\0')
        EXPECT_TRUE(look.iconSource().isEmpty());
    else
        EXPECT_TRUE(look.iconSource().toString().endsWith(QLatin1String(c.iconFile)));
    EXPECT_EQ(look.colour(), QColor::fromRgba(c.colour));
    EXPECT_EQ(look.busy(), c.busy);
    EXPECT_EQ(look.pressable(), c.pressable);
}

INSTANTIATE_TEST_SUITE_P(
    States, RmButtonLooks,
    testing::Values(LookCase{"idle", "Sign In", "send.svg", 0xFF2196F3, false, true},
                    LookCase{"loading", "", "", 0xFF2196F3, true, false},
                    LookCase{"fail", "Failed", "cancel.svg", 0xFFE57373, false, false},
                    LookCase{"success", "", "checkCircle.svg", 0xFF66BB6A, false, false},
                    // prepareButtonState ignores such names; a button shown with one stays inert
                    LookCase{"Loading", "Sign In", "send.svg", 0xFF2196F3, false, false}),
    [](const testing::TestParamInfo<LookCase> &info) {
        return std::string(info.param.state) + (info.index == 4 ? "_unknown" : "");
    });

TEST(RmButtonLook, IdleWithoutTextShowsOnlyTheCallersIcon)
{
    RmButtonLook look;
    look.setIdleIcon(QUrl(QStringLiteral("qrc:/x/other.svg")));
    EXPECT_TRUE(look.label().isEmpty());
    EXPECT_EQ(look.iconSource(), QUrl(QStringLiteral("qrc:/x/other.svg")));
}
} // namespace
