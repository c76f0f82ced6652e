#pragma once

namespace zonero {

// Geometry rules of the clue list, free of windows so they test without a display.

// The list's height that reaches down to the panel's bottom and leaves there a margin
// as wide as the list's left margin (list position in panel coordinates); never below 0.
int ClueListHeight(int panelHeight, int listTop, int listLeft);

// The first visible row after scrolling `row` fully into view with the least movement,
// for rows of one fixed height. A list lower than one row shows the row at its top.
int FirstRowShowing(int row, int firstVisible, int clientHeight, int rowHeight);

}  // namespace zonero
