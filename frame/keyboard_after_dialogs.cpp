#include "frame/keyboard_after_dialogs.h"

#include <wx/dialog.h>
#include <wx/window.h>

namespace zonero {

KeyboardAfterDialogs::KeyboardAfterDialogs(wxWindow& home) : m_home(home) {
    Register();  // the base class unregisters when destroyed
}

int KeyboardAfterDialogs::Enter(wxDialog*) {
    return wxID_NONE;  // the dialog runs as usual
}

void KeyboardAfterDialogs::Exit(wxDialog* dialog) {
    wxWindow* owner = dialog->GetParent();
    if (owner != nullptr && wxGetTopLevelParent(owner) != wxGetTopLevelParent(&m_home)) {
        return;
    }
    if (m_home.IsShownOnScreen()) {
        m_home.SetFocus();
    }
}

}  // namespace zonero
