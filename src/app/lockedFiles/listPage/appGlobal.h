#pragma once

class GlobalController;

// The app-wide controller of the registry, or null when none is registered (tests of parts
// that need none of it). Defined with the frame (dynamicFiles); shared parts reach the
// app-wide state through the small interfaces of lockedFiles/appState instead.
GlobalController *appGlobal();
