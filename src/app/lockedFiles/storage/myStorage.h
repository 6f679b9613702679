#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <QVariant>
#include <chrono>

// The storage routines, on the installed LocalStore (LocalStore::install). Without one
// installed, reads give nothing and writes are dropped with a warning.

// Loads the token once (first call), then writes each default whose key is absent, in the
// order "isDarkMode" (false), "isSecondLanguage" (false), "showDesktopSideBar" (true).
QCoro::Task<> setupDefaultStorage();
// The same two steps for start-up, which shows its first page without waiting for the
// secret service: writes the defaults now and leaves the token read to startTokenRead().
void writeDefaultStorage();
void startTokenRead();
// Resumes once the installed store's first token read settled (true) or after patience
// (false); true at once without a store. Whatever decides by the stored token waits here.
QCoro::Task<bool> waitForStoredToken(std::chrono::milliseconds patience);

// The stored value of key, or an invalid QVariant when the key is absent.
QVariant getMyStorage(const QString &key);
// Stores value under key, replacing any earlier value.
void setMyStorage(const QString &key, const QVariant &value);
// Stores value only when key is absent.
void setMyStorageIfNull(const QString &key, const QVariant &value);

// True when "token" holds text that is not empty and not only blanks.
bool isLoggedIn();

// The server refused token; no request goes out with it while it is the stored token.
void refuseStoredToken(const QString &token);
bool isStoredTokenRefused();
