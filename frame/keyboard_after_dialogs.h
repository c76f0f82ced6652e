#pragma once

#include <wx/modalhook.h>

class wxWindow;

namespace zonero {

// Gives the keyboard to `home` whenever a modal dialog of the main window ends, whatever
// had it when the dialog opened: a button or the clue list would keep the arrows and
// digits from the board, and a disabled button would swallow every key, the window's
// own too. Dialogs owned by another dialog leave the keyboard to their owner.
class KeyboardAfterDialogs final : public wxModalDialogHook {
public:
    explicit KeyboardAfterDialogs(wxWindow& home);

private:
    int Enter(wxDialog* dialog) override;
    void Exit(wxDialog* dialog) override;

    wxWindow& m_home;
};

}  // namespace zonero
