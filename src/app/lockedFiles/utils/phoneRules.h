#pragma once

#include <string>
#include <vector>

// What the app asks of libphonenumber, served by the on-demand module "kovanta_phonerules":
// the library, protobuf and abseil load when a phone field first needs them, not at start.
namespace phoneRules {

inline constexpr char moduleName[] = "kovanta_phonerules";
inline constexpr char entryName[] = "kovantaPhoneRules";

struct Region
{
    std::string code; // "IN"
    int dialCode = 0; // 91
};

// A national number as the rules see it.
struct Check
{
    bool valid = false;      // a valid number of the region
    bool mobile = false;     // mobile, or where the plan cannot tell, fixed line or mobile
    std::string significant; // national significant number, when valid
};

struct Table
{
    // Every region the library knows, with its dial code.
    std::vector<Region> (*regions)();
    // The dial code of a region; 0 for an unknown one.
    int (*dialCode)(const std::string &region);
    // digits (digits only) read as a number of the region.
    Check (*check)(const std::string &region, const std::string &digits);
};

} // namespace phoneRules
