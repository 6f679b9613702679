#pragma once

#include <string>
#include <vector>

namespace kovanta::devserver {

// A one-page PDF (A4, Helvetica) showing the given lines, top to bottom. Characters outside
// printable ASCII show as "?".
std::string onePagePdf(const std::vector<std::string> &lines);

} // namespace kovanta::devserver
