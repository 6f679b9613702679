#pragma once

class GlobalController;

// The app-wide controller of the registry, or null when none is registered (tests of parts
// that need none of it).
GlobalController *appGlobal();
