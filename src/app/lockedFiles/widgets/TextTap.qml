import QtQuick

// The tap of a text inside a row that reacts to taps itself (a SKU to copy, a number to
// dial): it takes the press for itself, so the row under it does not act as well.
TapHandler {
    gesturePolicy: TapHandler.WithinBounds
}
