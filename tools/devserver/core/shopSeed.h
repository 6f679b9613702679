#pragma once

#include "jsonValues.h"

#include <chrono>
#include <string>
#include <vector>

namespace kovanta::devserver {

// The demo account offered by "Let's Try Demo!": one number serves as the shop's master
// contact, the staff contact and the password.
struct DemoAccount
{
    std::string contact;
    std::string password;
};

// A file of the media store that seeded records name; `path` is absolute, or relative to the
// seed file's folder.
struct SeedMediaFile
{
    std::string folder;
    std::string fileName;
    std::string path;
    std::string bytes; // read by loadSeedMedia
};

struct ShopSeed
{
    DemoAccount demoAccount;
    std::string newDbName;
    Json collections;
    std::vector<SeedMediaFile> media;
};

// Reads the seed file's JSON: "demoAccount", "newDbName", "collections" and, optionally,
// "datesRelativeTo" (a day; record times and business days are moved by the days from it to
// today, so the demo shop's recent sales stay recent). Throws std::runtime_error on a malformed
// seed.
// The optional "media" list ({"folder", "fileName", "path"}) is read into `media` without
// its bytes.
ShopSeed readShopSeed(const Json &seedFile, std::chrono::sys_days today);
// Reads the bytes of the seed's media files. A relative path is taken from the seed file's
// folder, else from `bundledFolder` (the folder of the seed the demo server comes with), so a
// copy of that seed saved elsewhere finds its files. Throws std::runtime_error naming the
// file and the places looked in when one is missing, unreadable or empty.
void loadSeedMedia(ShopSeed &seed, const std::string &seedFolder,
                   const std::string &bundledFolder = {});

} // namespace kovanta::devserver
