// The on-demand module over libphonenumber (see phoneRules.h).
#include "app/lockedFiles/utils/phoneRules.h"

#include <phonenumbers/phonenumber.pb.h>
#include <phonenumbers/phonenumberutil.h>
#include <set>

namespace {
using i18n::phonenumbers::PhoneNumber;
using i18n::phonenumbers::PhoneNumberUtil;

std::vector<phoneRules::Region> regions()
{
    const PhoneNumberUtil *util = PhoneNumberUtil::GetInstance();
    // The set hands the codes over sorted and without duplicates, so the list comes out in
    // alphabetical order.
    std::set<std::string> codes;
    util->GetSupportedRegions(&codes);
    std::vector<phoneRules::Region> list;
    for (const std::string &code : codes)
        list.push_back({code, util->GetCountryCodeForRegion(code)});
    return list;
}

// A region the library does not know gives 0.
int dialCode(const std::string &region)
{
    return PhoneNumberUtil::GetInstance()->GetCountryCodeForRegion(region);
}

phoneRules::Check check(const std::string &region, const std::string &digits)
{
    const PhoneNumberUtil *util = PhoneNumberUtil::GetInstance();
    PhoneNumber number;
    // The region only fills in a missing country code while parsing, so a text starting with +44
    // can parse under US. The second test is what refuses such a number for the region asked
    // about.
    if (util->Parse(digits, region, &number) != PhoneNumberUtil::NO_PARSING_ERROR ||
        !util->IsValidNumberForRegion(number, region))
        return {};
    phoneRules::Check result;
    result.valid = true;
    const PhoneNumberUtil::PhoneNumberType type = util->GetNumberType(number);
    // Some numbering plans, such as that of the US, do not tell mobile from fixed lines; those
    // numbers count as mobile here.
    result.mobile =
        type == PhoneNumberUtil::MOBILE || type == PhoneNumberUtil::FIXED_LINE_OR_MOBILE;
    // Taken from the parsed number, so the country code and punctuation are gone: +1 650-253-0000
    // gives 6502530000.
    util->GetNationalSignificantNumber(number, &result.significant);
    return result;
}

const phoneRules::Table table{regions, dialCode, check};
} // namespace

// C linkage keeps the symbol's name unmangled, and default visibility exports it even from a build
// that hides its symbols.
extern "C" __attribute__((visibility("default"))) const phoneRules::Table *kovantaPhoneRules()
{
    return &table;
}
