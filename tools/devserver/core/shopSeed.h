#pragma once

#include "jsonValues.h"

#include <chrono>
#include <string>

namespace kovanta::devserver {

// The demo account offered by "Let's Try Demo!": one number serves as the shop's master
// contact, the staff contact and the password.
struct DemoAccount
{
    std::string contact;
    std::string password;
};

struct ShopSeed
{
    DemoAccount demoAccount;
    std::string newDbName;
    Json collections;
};

// Reads the seed file's JSON: "demoAccount", "newDbName", "collections" and, optionally,
// "datesRelativeTo" (a day; record times and business days are moved by the days from it to
// today, so the demo shop's recent sales stay recent). Throws std::runtime_error on a malformed
// seed.
ShopSeed readShopSeed(const Json &seedFile, std::chrono::sys_days today);

} // namespace kovanta::devserver
