#pragma once

#include <QString>

// Banners that stay on screen while what they say holds (they step aside for a message and
// come back after it).

// A failed start-up step's retry banner that also says why the step failed (the failure's
// own message): the reason stays on screen, under the step, until "Retry".
void retryBannerWithCause(const QString &text, const QString &cause);
// A message of that kind ("success", "warning", "error") that stays until "Dismiss": for a
// state of the whole run (a sign-in that will not be kept), which a second is too short for.
void lastingBanner(const QString &message, const QString &msgType);
