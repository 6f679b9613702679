#pragma once

class QQmlEngine;

// How the engine builds what QML asks to build aside (a Loader's `asynchronous`, such as a
// dashboard page opened for the first time): in slices of a few milliseconds, each turn of
// the event loop, so the window keeps drawing and answering while a page is built, and the
// page is done about as soon as it would have been in one go. The window's own controller
// builds only half of each frame's time, which made a page show much later than before.
namespace pageIncubation {

// The longest slice of building in one turn of the event loop.
constexpr int sliceMs = 20;

// Makes engine build aside this way (before its first window is made). Once per engine.
void installIn(QQmlEngine &engine);

} // namespace pageIncubation
