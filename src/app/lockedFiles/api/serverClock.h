#pragma once

#include <QByteArray>
#include <QDateTime>
#include <chrono>
#include <optional>

// The server's clock, as its answers tell it (the HTTP "Date" header): a moment of this
// device put in the server's time, to compare with the times the server writes into its
// records. The device's own clock may be set anyhow; the steady clock only measures the time
// between an answer and the moment asked about.
namespace serverClock {

using Moment = std::chrono::steady_clock::time_point;

// An answer arrived at `arrived` with this "Date" header (IMF-fixdate, "Sun, 06 Nov 1994
// 08:49:37 GMT"); an absent or unreadable one teaches nothing.
void noteAnswerDate(const QByteArray &dateHeader,
                    Moment arrived = std::chrono::steady_clock::now());
// The server's time (UTC) at that moment, from the newest answer that told it; none when no
// answer did. The header is in whole seconds, so this is never later than the server's clock
// showed then, and at most a second (plus the answer's way back) earlier.
std::optional<QDateTime> serverTimeAt(Moment moment);
// Known no more (a test starts from nothing).
void forget();

// The header's text of a moment: "Sun, 06 Nov 1994 08:49:37 GMT"; the reading of one.
QByteArray dateHeaderText(const QDateTime &moment);
std::optional<QDateTime> readDateHeader(const QByteArray &text);

} // namespace serverClock
