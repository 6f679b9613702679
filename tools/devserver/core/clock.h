#pragma once

#include <chrono>
#include <functional>

namespace kovanta::devserver {

// Injected so tests can fix "now" (record times, token expiry, dashboard days).
using Clock = std::function<std::chrono::system_clock::time_point()>;

inline Clock systemClock()
{
    return [] { return std::chrono::system_clock::now(); };
}

} // namespace kovanta::devserver
