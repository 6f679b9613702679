#pragma once

#include <QFuture>
#include <functional>

// Runs work on a thread of the app's own pool for work moved off the window's thread, and
// finishes the future when it is done. These threads are not the global pool's, so work
// started here never waits in a queue behind the helpers of runPartsInParallel.
QFuture<void> runAside(std::function<void()> work);

// Waits for all work started by runAside to end. Called before the application object goes:
// such work (the TLS library load, answer parsing) uses Qt's globals, which go with it.
void waitForAsideWork();
