#pragma once

#include <wx/dialog.h>
#include <wx/string.h>

namespace zonero {

// "Good Job!": congratulates a right guess that enters the high score table and asks
// the player's name. OK takes the edited name; Escape and the close box keep the name
// the dialog was given.
class GoodJobDialog : public wxDialog {
public:
    static constexpr int kMaxNameLength = 30;

    explicit GoodJobDialog(wxWindow* parent = nullptr);

    // Fills the controls; an offered name longer than the limit shows cut to it.
    bool TransferDataToWindow() override;

    wxString m_name;     // exchanged with the edit control
    wxString m_message;  // shown above it

private:
    void OnCharHook(wxKeyEvent& event);
    void OnNamePaste(wxClipboardTextEvent& event);
};

}  // namespace zonero
