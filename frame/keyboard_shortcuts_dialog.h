#pragma once

#include <wx/dialog.h>

namespace zonero {

// "Keyboard Shortcuts": every key and mouse button of the game (res/game_keys.txt) in the
// player's language, as a list a screen reader reads row by row.
class KeyboardShortcutsDialog : public wxDialog {
public:
    explicit KeyboardShortcutsDialog(wxWindow* parent);
};

}  // namespace zonero
