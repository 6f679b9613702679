#pragma once

// Waiting for a window to draw what the test just changed, instead of a fixed time: layouts,
// positioners and anchors are applied before a frame is drawn, so once the window has drawn
// a frame after the change, sizes and places are final.
//
//     root->setWidth(296);
//     ASSERT_TRUE(waitForFrame(window));

class QQuickWindow;

// True once the window has drawn two frames from now (so a layout that asks for another pass
// has had it); false when it did not within the limit, or is not shown.
bool waitForFrame(QQuickWindow *window, int ms = 5000);

class QQuickItem;

// True once the item's place on the window is the same over two drawn frames, i.e. a drawer
// or a page that slides it in has stopped; false when it still moves at the limit.
bool waitUntilStill(QQuickItem *item, int ms = 5000);

// The frames the window draws over countMs once it is at rest: first it waits (up to
// settleMs) for a pause of pauseMs without a frame, so that a page still loading or sliding
// in may finish; a window that never pauses is counted all the same.
int framesAtRest(QQuickWindow *window, int countMs = 1500, int settleMs = 8000, int pauseMs = 400);
