#pragma once

// The app-wide controller's delays. Tests shorten them.
struct GlobalTimings
{
    int connectivityStartMs = 5000; // after ready, before connectivity is watched
    int noNetworkBannerMs = 5000;   // after a loss, before the no-network banner
    int forcedUpdateMs = 10000;     // after a version check that demands an update
    int networkErrorSnackMs = 3000; // the "Network Error" snack bar
};
