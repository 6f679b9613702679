// Where a seed's media files are read from: beside the seed, else beside the bundled seed.
#include "core/shopSeed.h"
#include "testShop.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace kovanta::devserver;
using namespace kovanta::devserver::testing;

namespace {

namespace fs = std::filesystem;

const std::string bundledFolder = demoShopFolder();

// An output stream does not create missing parent folders, so they are made first; folders that
// already exist are left as they are.
void writeFile(const fs::path &path, const std::string &bytes)
{
    fs::create_directories(path.parent_path());
    // The temporary stream closes at the end of this statement, so the bytes are on disk before a
    // test loads them. Binary mode keeps them unchanged on every platform.
    std::ofstream(path, std::ios::binary) << bytes;
}

// A private folder holding a copy of the demo shop's seed, removed afterwards.
struct CopiedSeed : ::testing::Test
{
    fs::path folder;

    void SetUp() override
    {
        // The test's name is part of the path, so tests of this fixture do not share a folder
        // within a run.
        folder =
            fs::temp_directory_path() /
            ("kovanta-seed-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
             "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an interrupted run may have left under the same name; a folder that does not
        // exist is no error here.
        fs::remove_all(folder);
        // Two levels down, so the bundled seed's "../../" paths stay inside the folder.
        writeFile(folder / "one" / "two" / "myShop.json", demoShopFile().dump());
    }
    void TearDown() override { fs::remove_all(folder); }

    ShopSeed seedWithMedia(const std::string &path)
    {
        ShopSeed seed =
            readShopSeed(demoShopFile(), std::chrono::floor<std::chrono::days>(seedNoon()));
        // Needs at least one media entry in the demo seed, since front() of an empty list is
        // undefined.
        seed.media.front().path = path;
        return seed;
    }
    std::string seedFolder() const { return (folder / "one" / "two").string(); }
    // Gives the message of a std::runtime_error, or an empty text when loading succeeds, so a
    // search for expected words fails in that case too. Other exception types pass through and
    // fail the test.
    static std::string failure(ShopSeed &seed, const std::string &from, const std::string &bundled)
    {
        try {
            loadSeedMedia(seed, from, bundled);
        } catch (const std::runtime_error &error) {
            return error.what();
        }
        return "";
    }
};

} // namespace

TEST_F(CopiedSeed, ACopyElsewhereFindsTheBundledMedia)
{
    ShopSeed seed = readShopSeed(demoShopFile(), std::chrono::floor<std::chrono::days>(seedNoon()));
    ASSERT_EQ(seed.media.size(), 1u);
    // Rules out a file beside the copy, so the bytes compared below must have come by way of the
    // bundled folder.
    ASSERT_FALSE(fs::exists(fs::path(seedFolder()) / seed.media.front().path));
    ASSERT_NO_THROW(loadSeedMedia(seed, seedFolder(), bundledFolder));
    EXPECT_EQ(seed.media.front().bytes, demoShopSeed().media.front().bytes);
    EXPECT_FALSE(seed.media.front().bytes.empty());
}

TEST_F(CopiedSeed, AFileBesideTheSeedComesFirst)
{
    writeFile(folder / "one" / "two" / "media" / "photo.jpg", "own bytes");
    ShopSeed seed = seedWithMedia("media/photo.jpg");
    ASSERT_NO_THROW(loadSeedMedia(seed, seedFolder(), bundledFolder));
    EXPECT_EQ(seed.media.front().bytes, "own bytes");

    ShopSeed absolute = seedWithMedia((folder / "one" / "two" / "media" / "photo.jpg").string());
    // Both folders are the bundled one, so "own bytes" can only be reached through the absolute
    // path itself.
    ASSERT_NO_THROW(loadSeedMedia(absolute, bundledFolder, bundledFolder));
    EXPECT_EQ(absolute.media.front().bytes, "own bytes");
}

TEST_F(CopiedSeed, AMissingOrEmptyFileStopsTheStartNamingIt)
{
    ShopSeed copy = readShopSeed(demoShopFile(), std::chrono::floor<std::chrono::days>(seedNoon()));
    const std::string copyFailure = failure(copy, seedFolder(), "");
    EXPECT_NE(copyFailure.find("documents/6b13e0a000000000a11ce7d1.jpg is missing"),
              std::string::npos)
        << copyFailure;
    // The seed's "../../src/..." is taken from folder/one/two, which normalizes to folder/src/...;
    // lexically_normal works on the text alone, so the file need not exist.
    EXPECT_NE(
        copyFailure.find((folder / "src/assets/images/photo1.jpg").lexically_normal().string()),
        std::string::npos)
        << copyFailure;

    ShopSeed nowhere = seedWithMedia("media/none.jpg");
    const std::string nowhereFailure = failure(nowhere, seedFolder(), bundledFolder);
    EXPECT_NE(nowhereFailure.find(
                  "is missing: no file " +
                  (folder / "one/two/media/none.jpg").lexically_normal().string() + " nor " +
                  (fs::path(bundledFolder) / "media/none.jpg").lexically_normal().string()),
              std::string::npos)
        << nowhereFailure;

    // This file does exist beside the seed, so the expected complaint is about its content and not
    // about a missing path.
    writeFile(folder / "one" / "two" / "empty.jpg", "");
    ShopSeed empty = seedWithMedia("empty.jpg");
    EXPECT_NE(failure(empty, seedFolder(), bundledFolder).find("is empty"), std::string::npos);
}
