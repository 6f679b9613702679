/*
 * Builds a ShopSeed in two passes. readShopSeed checks the parsed JSON, moves the record dates and
 * lists the media files with empty bytes, without touching the disk; loadSeedMedia then takes that
 * same seed and fills in the bytes. Every check that fails throws std::runtime_error, so a caller
 * gets either a complete result or a message naming the part at fault.
 */
#include "shopSeed.h"

#include "dateTimeText.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <stdexcept>

namespace kovanta::devserver {

namespace {

std::string requiredText(const Json &object, const char *key)
{
    const auto found = object.find(key);
    if (found == object.end() || !found->is_string() || found->get<std::string>().empty())
        throw std::runtime_error(std::string("seed needs the text ") + key);
    return found->get<std::string>();
}

// Days of business (bills, purchases, sales) and record times move; birthdays and
// anniversaries stay.
bool isMovedKey(const std::string &key)
{
    static const std::set<std::string> keys = {
        "createdAt", "updatedAt",  "purchaseDate", "saleDate",  "invDate",     "transDate",
        "holdDate",  "barterDate", "mediaDate",    "auditDate", "warrantyDate"};
    return keys.contains(key);
}

// Walks the whole tree in place, changing strings under the moved keys and keeping everything
// else. A moved key whose value is not a record time text goes to the recursive call, which leaves
// a plain string as it was.
void moveRecordTimes(Json &value, int days)
{
    if (value.is_array()) {
        for (auto &element : value)
            moveRecordTimes(element, days);
        return;
    }
    if (!value.is_object())
        return;
    for (auto &[key, field] : value.items()) {
        if (field.is_string() && isMovedKey(key) && isRecordTimeText(field.get<std::string>()))
            field = shiftedByDays(field.get<std::string>(), days);
        else
            moveRecordTimes(field, days);
    }
}

// Without dots or slashes a name cannot lead out of its parent folder. An empty name would pass
// here, but readShopSeed has already refused it through requiredText. The unsigned char parameter
// matters because isalnum is undefined for negative values.
bool isFolderName(const std::string &name)
{
    return std::all_of(name.begin(), name.end(), [](unsigned char c) {
        return std::isalnum(c) != 0 || c == '_' || c == '-';
    });
}

} // namespace

ShopSeed readShopSeed(const Json &seedFile, std::chrono::sys_days today)
{
    if (!seedFile.is_object())
        throw std::runtime_error("seed must be a JSON object");
    const auto demo = seedFile.find("demoAccount");
    if (demo == seedFile.end() || !demo->is_object())
        throw std::runtime_error("seed needs a demoAccount");
    ShopSeed seed;
    seed.demoAccount = {requiredText(*demo, "contact"), requiredText(*demo, "password")};
    seed.newDbName = requiredText(seedFile, "newDbName");
    if (!isFolderName(seed.newDbName))
        throw std::runtime_error("seed newDbName must be a plain folder name");
    seed.collections = seedFile.value("collections", Json::object());
    if (seedFile.contains("datesRelativeTo")) {
        const auto anchor = leadingDate(requiredText(seedFile, "datesRelativeTo"));
        if (!anchor)
            throw std::runtime_error("seed datesRelativeTo must be a date");
        // With an anchor of 1 March and today 11 March, each moved date goes forward 10 days; an
        // anchor in the future gives a negative count and moves them back. A seed without the key
        // keeps its dates as written.
        moveRecordTimes(seed.collections, static_cast<int>((today - *anchor).count()));
    }
    for (const Json &file : seedFile.value("media", Json::array())) {
        if (!file.is_object())
            throw std::runtime_error("seed media entries must be objects");
        seed.media.push_back({requiredText(file, "folder"),
                              requiredText(file, "fileName"),
                              requiredText(file, "path"),
                              {}});
    }
    return seed;
}

void loadSeedMedia(ShopSeed &seed, const std::string &seedFolder, const std::string &bundledFolder)
{
    namespace fs = std::filesystem;
    for (SeedMediaFile &file : seed.media) {
        const fs::path given(file.path);
        std::vector<fs::path> places = {given.is_absolute() ? given : fs::path(seedFolder) / given};
        // The bundled folder is skipped when it equals the seed folder, so the error text below
        // does not list one place twice.
        if (!given.is_absolute() && !bundledFolder.empty() &&
            fs::path(bundledFolder) != fs::path(seedFolder))
            places.push_back(fs::path(bundledFolder) / given);
        const std::string name = "the seed media " + file.folder + "/" + file.fileName;
        const auto found = std::find_if(places.begin(), places.end(), [](const fs::path &place) {
            // The error_code overload turns an unreachable path into "not found here" instead of
            // an exception, so the next place is still tried.
            std::error_code error;
            return fs::is_regular_file(place, error);
        });
        if (found == places.end()) {
            std::string looked;
            for (const fs::path &place : places)
                looked += (looked.empty() ? "" : " nor ") + place.lexically_normal().string();
            throw std::runtime_error(name + " is missing: no file " + looked);
        }
        std::ifstream in(*found, std::ios::binary);
        file.bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        // Checked before the empty test: a file that failed to open also leaves no bytes and would
        // otherwise be reported as empty.
        if (!in.is_open() || in.bad())
            throw std::runtime_error("cannot read " + name + " from " + found->string());
        if (file.bytes.empty())
            throw std::runtime_error(name + " is empty: " + found->string());
    }
}

} // namespace kovanta::devserver
