#pragma once

#include <functional>

#include <wx/string.h>

class wxDialog;
class wxWindow;

namespace zonero {

// Every modal dialog of the main window runs through RunModal, so that a test can
// answer it in place of a user: while a hook is installed, RunModal hands the dialog
// to the hook (which may show it, press its buttons and read its controls) and
// returns the hook's result instead of entering a modal loop.
using ModalHook = std::function<int(wxDialog&)>;

int RunModal(wxDialog& dialog);

// wxMessageBox, run through RunModal as a wxMessageDialog; the id of the button pressed.
int ShowMessageBox(const wxString& message, const wxString& caption, long style, wxWindow* parent);

// Installs `hook` for its own lifetime, restoring the previous one afterwards.
class ScopedModalHook {
public:
    explicit ScopedModalHook(ModalHook hook);
    ~ScopedModalHook();
    ScopedModalHook(const ScopedModalHook&) = delete;
    ScopedModalHook& operator=(const ScopedModalHook&) = delete;

private:
    ModalHook m_previous;
};

// Whether a dialog or a box runs modally through RunModal or ShowMessageBox.
bool IsModalRunning();

// Ends every dialog and box that runs modally, the toolkit's native ones included, as
// Escape would; their loops return as soon as control gets back to them.
void EndModalDialogs();

// Runs `then` from the event loop once no dialog runs modally any more: the code that
// ran the last one has returned by then, so the windows it used may go. A later call
// replaces an earlier one that has not run yet.
void AfterModalDialogs(std::function<void()> then);

}  // namespace zonero
