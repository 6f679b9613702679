#pragma once

// What the benchmarks read of the process's memory.

#include <fstream>
#include <malloc.h>
#include <unistd.h>

namespace benchMemory {

// The process's resident set, in bytes.
inline long long residentBytes()
{
    std::ifstream statm("/proc/self/statm");
    long long pages = 0;
    long long resident = 0;
    statm >> pages >> resident;
    return resident * sysconf(_SC_PAGESIZE);
}

// Every arena's chunks in use and the blocks mapped on their own (a long answer's buffer is
// one of those), in bytes.
inline long long heapInUseBytes()
{
    const struct mallinfo2 info = mallinfo2();
    return static_cast<long long>(info.uordblks + info.hblkhd);
}

} // namespace benchMemory
