#pragma once

#include <QString>
#include <nlohmann/json_fwd.hpp>

// The ways a message reaches the user. Each call goes to the app-wide BannerService,
// which queues it and shows one banner at a time in the window's banner strip.

// msgType "success" (also any unknown kind), "warning" or "error".
void myMaterialBanner(const QString &message, const QString &msgType = QStringLiteral("success"));
// A string literal would otherwise match the QString and the JSON overloads alike.
void myMaterialBanner(const char *message, const QString &msgType = QStringLiteral("success"));
// A message map whose "message" entry is shown as text (a whole server answer may be passed).
void myMaterialBanner(const nlohmann::ordered_json &messageMap,
                      const QString &msgType = QStringLiteral("success"));
// A failed start-up step; its "Retry" runs the start-up loading again.
void myMaterialRetryBanner(const QString &text);
// The step of the retry banner with this text has succeeded since: that banner is dropped,
// never shown after the success. An empty text drops every retry banner (sign-out).
void withdrawRetryBanner(const QString &text = QString());
// "You are Connected to " + kind, shown at once for 2 s.
void networkFoundBanner(const QString &kind);
// "No Network Connectivity!" in red, at once, until hidden; its "Retry" checks the connection.
void noNetworkBanner();
