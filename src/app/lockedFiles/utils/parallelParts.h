#pragma once

#include <cstddef>
#include <functional>

// Runs work(part) once for every part in [0, parts) on the calling thread and on helper
// threads of the global pool, and returns when every part is done. Each part is taken by
// whichever thread comes first, the caller included, so the caller never waits on a part no
// thread has started: a helper that starts late (the pool busy with other work) finds none
// left and ends at once.
void runPartsInParallel(std::size_t parts, const std::function<void(std::size_t part)> &work);
