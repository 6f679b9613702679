/*
 * Checks the phone number helpers: whether typed text is a mobile number of a chosen region, which
 * national digits remain of it, the list of countries with their dial codes, and the text handed
 * over when a verification is requested. One table drives the first two helpers with the same
 * region and text, so each row fixes both answers together. The other tests call their helpers
 * directly, with no fixture or server.
 */
#include "app/lockedFiles/utils/phoneNumber.h"

#include <gtest/gtest.h>

namespace {

struct NumberRow
{
    const char *name;
    const char *region;
    const char *typed;
    bool isMobile;
    // Text that is not accepted comes back as typed, letters and blanks included. Only the trunk
    // zero row changes: 09876543210 becomes 9876543210.
    const char *significant;
};

class MobileNumber : public ::testing::TestWithParam<NumberRow>
{};

TEST_P(MobileNumber, IsAMobileNumberOfTheChosenCountry)
{
    const NumberRow row = GetParam();
    EXPECT_EQ(isMobilePhoneNumber(row.region, row.typed), row.isMobile);
    EXPECT_EQ(nationalSignificantNumber(row.region, row.typed), QString(row.significant));
}

// The US row expects true because US numbers do not tell mobile from fixed line. The row names
// become part of the test names, so each must be unique and alphanumeric.
INSTANTIATE_TEST_SUITE_P(
    Numbers, MobileNumber,
    ::testing::Values(NumberRow{"IndiaMobile", "IN", "9876543210", true, "9876543210"},
                      NumberRow{"IndiaTrunkZero", "IN", "09876543210", true, "9876543210"},
                      NumberRow{"IndiaFixedLine", "IN", "1123456789", false, "1123456789"},
                      NumberRow{"IndiaTooShort", "IN", "98765", false, "98765"},
                      NumberRow{"IndiaTooLong", "IN", "987654321012", false, "987654321012"},
                      NumberRow{"Letters", "IN", "98765abcde", false, "98765abcde"},
                      NumberRow{"Blanks", "IN", "98765 43210", false, "98765 43210"},
                      NumberRow{"Empty", "IN", "", false, ""},
                      NumberRow{"UkMobile", "GB", "7400123456", true, "7400123456"},
                      NumberRow{"UkFixedLine", "GB", "2071234567", false, "2071234567"},
                      NumberRow{"UsEitherKind", "US", "2015550123", true, "2015550123"},
                      NumberRow{"IndianNumberUnderUk", "GB", "9876543210", false, "9876543210"},
                      NumberRow{"NoCountry", "", "9876543210", false, "9876543210"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(PhoneCountries, ListEveryCountryByNameWithItsDialCode)
{
    const auto &countries = phoneCountries();
    ASSERT_GT(countries.size(), 200u);
    const auto india = std::find_if(countries.begin(), countries.end(),
                                    [](const PhoneCountry &c) { return c.region == "IN"; });
    // Stops the test here if India is absent, since the next lines dereference the iterator.
    ASSERT_NE(india, countries.end());
    EXPECT_EQ(india->name, "India");
    EXPECT_EQ(india->dialCode, "91");
    EXPECT_EQ(dialCodeForRegion("GB"), "44");
    EXPECT_EQ(dialCodeForRegion("ZZ"), "");
}

TEST(VerificationNumber, IsPlusDialCodeBlankNumber)
{
    EXPECT_EQ(verificationPhoneNumber("91", "9876543210"), "+91 9876543210");
}

} // namespace
