#pragma once

// What a long list of a list area (ListDisplayArea) offers to reach its end, checked as a
// user meets it: its scroll bar drawn and in the accessibility tree, dragged to the end, and
// the list keys.
//
//     ASSERT_TRUE(support::scrollBarDrawn(view.itemIn("tab1Area", "listScrollBar")));
//     ASSERT_TRUE(support::reachesEndsByKeys(view.window(), list));

#include <gtest/gtest.h>

class QQuickItem;
class QQuickWindow;

namespace support {
// The row's item lies whole (or its centre at least, for a row taller than the list) in the
// list's shown area.
bool rowInView(QQuickItem *list, int row);
// The bar shows (always on, its handle drawn), can be dragged and the accessibility tree
// lists it as a scroll bar that is not invisible.
::testing::AssertionResult scrollBarDrawn(QQuickItem *bar);
// Dragging the bar's handle to its bottom brings the list's last row into view.
::testing::AssertionResult dragsToTheEnd(QQuickWindow *window, QQuickItem *bar, QQuickItem *list);
// With the list focused: End shows its last row, Home its first, Page Down moves it one
// list height on, Page Up back, Ctrl+End and Ctrl+Home as End and Home.
::testing::AssertionResult reachesEndsByKeys(QQuickWindow *window, QQuickItem *list);
} // namespace support
