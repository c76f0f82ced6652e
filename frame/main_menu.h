#pragma once

#include <wx/accel.h>

class wxMenuBar;

namespace zonero {

// The main window's menu: "&Game" with New Game, Board Number, Today's Board, High Score,
// Statistics, Settings and Exit, "&Help" with the rules, the keyboard shortcuts and the
// About box. Each item's id is its command and its help text the command's status-bar prompt.
wxMenuBar* CreateMainMenu();

// The main window's keys, each issuing its command (the table lists them); a command
// without a handler does nothing. Shift+Delete is left to the board.
wxAcceleratorTable CreateMainAccelerators();

}  // namespace zonero
