#pragma once

#include <wx/accel.h>

class wxMenuBar;

namespace zonero {

// The main window's menu: "&Game" with New Game, Board Number, Today's Board, High Score,
// Statistics, Settings and Exit, "&Help" with the rules, the keyboard shortcuts and the
// About box. Each item's id is its command and its help text the command's status-bar prompt.
wxMenuBar* CreateMainMenu();

// The main window's keys: Ctrl+N, Ctrl+O, Ctrl+S and the editing keys but Shift+Delete
// (the board's), each issuing its command; commands without a handler do nothing. Ctrl+Q
// exits as the menu's Exit does, F1 opens the rules and F11 switches full screen on and
// off. Ctrl+Z (and Alt+BackSpace) takes back a painting move, Ctrl+Shift+Z and Ctrl+Y put
// it back, Ctrl+Shift+Delete clears the guess.
wxAcceleratorTable CreateMainAccelerators();

}  // namespace zonero
