// One libFuzzer target per reader: this file built once for each, naming its reader.
#include "recordInputs.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static const FuzzedReader *reader = fuzzedReader(KOVANTA_FUZZ_READER);
    if (reader == nullptr)
        std::abort();
    const std::string broken =
        reader->check(std::string_view(reinterpret_cast<const char *>(data), size));
    if (!broken.empty()) {
        std::fprintf(stderr, "%s: %s\n", reader->name, broken.c_str());
        std::abort();
    }
    return 0;
}
