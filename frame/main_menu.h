#pragma once

#include <span>

#include <wx/accel.h>

class wxFrame;
class wxMenuBar;

namespace zonero {

// The toolkit accepts menu item ids below 0x7FFF only, and every command of the menu is
// numbered above that. Each item therefore carries a substitute id 0x8000 lower, and
// the frame turns the choice of an item back into its command. Accelerators, buttons
// and handlers all use the commands' own numbers.
inline constexpr int kSubstituteOffset = 0x8000;

constexpr int MenuItemIdOf(int command) {
    return command - kSubstituteOffset;
}

constexpr int CommandOfMenuItem(int itemId) {
    return itemId + kSubstituteOffset;
}

// The commands of the menu, in menu order.
std::span<const int> MenuCommands();

// The main window's menu: "&Game" with New Game, Board Number, Today's Board, High
// Score, Statistics, Settings and Exit, "&Help"
// with the rules and the About box. Each item's help text is the status-bar prompt of
// its command.
wxMenuBar* CreateMainMenu();

// The main window's keys: Ctrl+N, Ctrl+O, Ctrl+S and the editing keys, each issuing its
// command; commands without a handler do nothing. Ctrl+Q exits as the menu's Exit does,
// F1 opens the rules and F11 switches full screen on and off. Ctrl+Z (and Alt+BackSpace)
// takes back a painting move, Ctrl+Shift+Z and Ctrl+Y put it back, Ctrl+Shift+Delete
// clears the guess.
wxAcceleratorTable CreateMainAccelerators();

// Handles the commands that only a key issues on `frame`: full screen (F11).
void BindKeyOnlyCommands(wxFrame& frame);

}  // namespace zonero
