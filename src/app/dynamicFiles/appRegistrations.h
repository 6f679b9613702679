#pragma once

class MainBinding;

// Every registration of the app, in order: the app-wide controller (its start-up work starts
// here), the dashboard controller, then each feature controller, made at its first look-up.
void registerAppControllers(MainBinding &registry);
