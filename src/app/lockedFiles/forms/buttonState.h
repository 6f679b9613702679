#pragma once

#include <QString>

// The shared progress-button state of the app-wide controller (cart and entry pages).

// "loading", "success", "fail" or "idle" set that state; any other text changes nothing.
void prepareButtonState(const QString &state);
// "Save": fail now, idle 2 seconds later whatever was set in between; other kinds nothing.
void apiFailButtonWork(const QString &kind);
