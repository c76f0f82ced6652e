#pragma once

#include <functional>

#include <wx/string.h>

class wxWindow;

namespace zonero {

// The program's own message boxes go through ShowMessageBox, so that a test can answer
// them in place of a user.
using MessageBoxHandler = std::function<int(const wxString& message, const wxString& caption,
                                            long style, wxWindow* parent)>;

// wxMessageBox, or the installed handler; returns its answer (wxOK, wxYES, ...).
int ShowMessageBox(const wxString& message, const wxString& caption, long style, wxWindow* parent);

// Installs `handler` for its own lifetime, restoring the previous one afterwards.
class ScopedMessageBoxHandler {
public:
    explicit ScopedMessageBoxHandler(MessageBoxHandler handler);
    ~ScopedMessageBoxHandler();
    ScopedMessageBoxHandler(const ScopedMessageBoxHandler&) = delete;
    ScopedMessageBoxHandler& operator=(const ScopedMessageBoxHandler&) = delete;

private:
    MessageBoxHandler m_previous;
};

}  // namespace zonero
