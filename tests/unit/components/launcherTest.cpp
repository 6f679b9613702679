#include "app/lockedFiles/utils/launcher.h"
#include "fakeUrlLauncher.h"

#include <gtest/gtest.h>

namespace {
struct DialCase
{
    const char *name;
    QString number;
    QString address; // empty: nothing reaches the dialler
};

class PhoneDialAddress : public testing::TestWithParam<DialCase>
{};

TEST_P(PhoneDialAddress, KeepsOnlyDigitsAndALeadingPlus)
{
    FakeUrlLauncher launcher;
    const DialCase &c = GetParam();
    EXPECT_EQ(phoneDialAddress(c.number), c.address);
    EXPECT_EQ(makePhoneCall(c.number), !c.address.isEmpty());
    if (c.address.isEmpty()) {
        EXPECT_TRUE(launcher.opened.isEmpty());
    } else {
        ASSERT_EQ(launcher.opened.size(), 1);
        EXPECT_EQ(launcher.opened.first().toString(), c.address);
        EXPECT_EQ(launcher.opened.first().scheme(), QStringLiteral("tel"));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Numbers, PhoneDialAddress,
    testing::Values(DialCase{"international", "+91 98765-43210", "tel:+919876543210"},
                    DialCase{"local", "(080) 2345 6789", "tel:08023456789"},
                    DialCase{"blanks_around", "  +1 555 0100 ", "tel:+15550100"},
                    DialCase{"inner_plus_dropped", "98+765", "tel:98765"},
                    DialCase{"double_plus", "++91 99", "tel:+9199"},
                    DialCase{"dial_codes_dropped", "*21#;9876?x=1&y", "tel:2198761"},
                    DialCase{"url_tricks", "9876/../sms:1", "tel:98761"},
                    DialCase{"non_latin_digits", "\u0661\u0662\u0663", ""},
                    DialCase{"letters_only", "call me", ""}, DialCase{"plus_only", "+", ""},
                    DialCase{"empty", "", ""}),
    [](const testing::TestParamInfo<DialCase> &info) { return std::string(info.param.name); });

TEST(LaunchInBrowser, HandsTheAddressToThePlatform)
{
    FakeUrlLauncher launcher;
    EXPECT_TRUE(launchInBrowser(QStringLiteral("https://kovanta.app/download")));
    ASSERT_EQ(launcher.opened.size(), 1);
    EXPECT_EQ(launcher.opened.first(), QUrl(QStringLiteral("https://kovanta.app/download")));
}

TEST(LaunchInBrowser, FailureNamesTheAddress)
{
    FakeUrlLauncher launcher;
    launcher.succeeds = false;
    QString failure;
    EXPECT_FALSE(launchInBrowser(QStringLiteral("https://kovanta.app/x"), &failure));
    EXPECT_EQ(failure, QStringLiteral("Could not launch https://kovanta.app/x"));
}

TEST(LaunchInBrowser, AnAddressThatIsNoUrlFailsWithoutReachingThePlatform)
{
    FakeUrlLauncher launcher;
    QString failure;
    EXPECT_FALSE(launchInBrowser(QStringLiteral("not an address"), &failure));
    EXPECT_EQ(failure, QStringLiteral("Could not launch not an address"));
    EXPECT_TRUE(launcher.opened.isEmpty());
}
} // namespace
