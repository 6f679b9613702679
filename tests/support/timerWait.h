#pragma once

// Waiting for a controller's own delayed step (a QTimer started before the call) to have run.
// A plain QTest::qWait(delay + margin) can return without running the event loop once past
// the delay when the machine is busy; this runs it past the delay and then dispatches what
// became due.
//
//     waitPastTimers(AllPurchaseController::fieldResetDelay); // the load's reset has run

#include <chrono>

void waitPastTimers(std::chrono::milliseconds delay);
