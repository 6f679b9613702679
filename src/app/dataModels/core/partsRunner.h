#pragma once

#include <cstddef>
#include <functional>

namespace kovanta::records {

// Runs work(part) once for every part in [0, parts), on as many threads as it has, and
// returns when all are done. Records know no threads: a reader that shares out its work is
// given one.
using PartsRunner =
    std::function<void(std::size_t parts, const std::function<void(std::size_t part)> &work)>;

} // namespace kovanta::records
