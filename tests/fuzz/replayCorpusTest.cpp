// Every input of the fuzz corpus (the record fixtures, found faults, seeds) replayed through
// its reader, under every build: the gcc build runs the same checks the fuzzers do.
#include "recordInputs.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace {
namespace fs = std::filesystem;

std::string fileText(const fs::path &path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

class CorpusReplay : public ::testing::TestWithParam<FuzzedReader>
{};

TEST_P(CorpusReplay, EveryInputKeepsTheReadersProperty)
{
    const fs::path folder = fs::path(KOVANTA_FUZZ_CORPUS) / GetParam().name;
    ASSERT_TRUE(fs::is_directory(folder)) << folder;
    int inputs = 0;
    for (const fs::directory_entry &entry : fs::directory_iterator(folder)) {
        if (!entry.is_regular_file())
            continue;
        ++inputs;
        EXPECT_EQ(GetParam().check(fileText(entry.path())), "") << entry.path();
    }
    EXPECT_GT(inputs, 0);
}

INSTANTIATE_TEST_SUITE_P(Readers, CorpusReplay, ::testing::ValuesIn(fuzzedReaders()),
                         [](const auto &info) { return std::string(info.param.name); });

// The fixtures read as records: the seeds are worth their place in the corpus.
TEST(CorpusSeeds, FixturesAreAcceptedByTheirReaders)
{
    for (const char *name : {"saleInvoice", "purchaseInvoice", "barterInfo", "secondStock",
                             "plainJson", "piecewise"}) {
        const FuzzedReader *reader = fuzzedReader(name);
        ASSERT_NE(reader, nullptr);
        const std::string text = fileText(fs::path(KOVANTA_FUZZ_CORPUS) / name / "fixture.json");
        EXPECT_TRUE(reader->accepts(text)) << name;
    }
}
} // namespace
