#pragma once

// The routes a navigator pushes, in order, for tests that check where a press led.

#include <QString>
#include <vector>

class Navigator;

namespace support {
// Appends each route `navigator` pushes to `routes` while the navigator lives.
void recordPushedRoutes(Navigator &navigator, std::vector<QString> &routes);
} // namespace support
