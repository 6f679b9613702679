/*
 * Parses the seed JSON at a path fixed at compile time, then loads media using that file's folder.
 */
#include "testShop.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace kovanta::devserver::testing {

Json demoShopFile()
{
    std::ifstream file(KOVANTA_DEVSERVER_SEED);
    if (!file)
        throw std::runtime_error("demo shop seed not found");
    return Json::parse(file);
}

std::string demoShopFolder()
{
    return std::filesystem::path(KOVANTA_DEVSERVER_SEED).parent_path().string();
}

ShopSeed demoShopSeed()
{
    // Flooring drops the 12:00 from seedNoon, so the seed is read against a whole day.
    ShopSeed seed = readShopSeed(demoShopFile(), std::chrono::floor<std::chrono::days>(seedNoon()));
    loadSeedMedia(seed, demoShopFolder());
    return seed;
}

} // namespace kovanta::devserver::testing
