#pragma once

// The readers under fuzzing, by name, each with the property it must keep on any input:
// never crash, and whatever it accepts it writes back in a form that reads back the same.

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
