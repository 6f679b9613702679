#pragma once

#include <chrono>
#include <optional>
#include <string>

namespace kovanta::devserver {

// Records carry their times as UTC text with milliseconds: 2024-03-05T10:20:30.123Z.
std::string recordTimeText(std::chrono::system_clock::time_point when);
bool isRecordTimeText(const std::string &text);
// An HTTP "Date" header's text (IMF-fixdate): "Sun, 06 Nov 1994 08:49:37 GMT".
std::string httpDateText(std::chrono::system_clock::time_point when);

// The calendar day of a text that starts "YYYY-MM-DD", when it is a real date.
std::optional<std::chrono::sys_days> leadingDate(const std::string &text);
std::string dateText(std::chrono::sys_days day);

// A record time moved by whole days, keeping its time of day.
std::string shiftedByDays(const std::string &recordTime, int days);

} // namespace kovanta::devserver
