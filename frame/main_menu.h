#pragma once

#include <wx/accel.h>

class wxMenuBar;

// The main window's menu: "&Game" with New Game, High Score, Settings and Exit, "&Help"
// with the rules and the About box. Each item's help text is the status-bar prompt of
// its command.
wxMenuBar* CreateMainMenu();

// The main window's keys: Ctrl+N, Ctrl+O, Ctrl+S and the editing keys, each issuing its
// command; commands without a handler do nothing.
wxAcceleratorTable CreateMainAccelerators();
