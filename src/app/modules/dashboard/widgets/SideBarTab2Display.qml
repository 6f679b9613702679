import Kovanta

// One row of the second notify list: the same card as the first list's.
SideBarTab1Display {}
