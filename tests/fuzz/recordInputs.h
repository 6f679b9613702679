#pragma once

// The readers under fuzzing, by name, each with the property it must keep on any input:
// never crash, and whatever it accepts it writes back in a form that reads back the same
// (the answer readers: whatever they read, they read as nlohmann's parser does).

#include <string>
#include <string_view>
#include <vector>

struct FuzzedReader
{
    const char *name; // also the corpus folder's name
    // "" when the input keeps the property; otherwise what broke.
    std::string (*check)(std::string_view input);
    bool (*accepts)(std::string_view input);
};

const std::vector<FuzzedReader> &fuzzedReaders();
const FuzzedReader *fuzzedReader(std::string_view name);
