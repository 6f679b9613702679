#pragma once

class QQmlEngine;

// Media pictures are shown by the view engine straight from their media address: its
// network access keeps no disk cache and the upload areas keep no decoded copy once they
// close. The sign-out calls clearMediaImages() to drop what the network layer still holds
// (open connections, remembered answers, any cache a build may have added).

// The engine whose media pictures are dropped at sign-out (the app's, noted when its
// views first use the uploader).
void noteMediaImageEngine(QQmlEngine *engine);
void clearMediaImages();
