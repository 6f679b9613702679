#pragma once

#include <QFuture>

// Qt loads the TLS library the first time an https request is made, on the thread that
// makes it: the backends' plugins and the library itself take milliseconds. At start-up
// that would come before the splash page's first frame, so the app holds the loading until
// the frame is out, and https requests wait for it meanwhile. All on the app's thread.

// Until startTlsLoading(): requests wait.
void holdTlsLoading();
// Loads the library on a worker thread, once.
void startTlsLoading();
// Finished once the library is loaded; starts the loading unless it is held.
QFuture<void> tlsLoaded();
