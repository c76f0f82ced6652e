#pragma once

#include <functional>

#include <wx/string.h>

class wxWindow;

// The program's own message boxes go through ShowMessageBox, so that a test can answer
// them in place of a user.
using MessageBoxHandler = std::function<int(const wxString& message, const wxString& caption,
                                            long style, wxWindow* parent)>;

// wxMessageBox, or the installed handler; returns its answer (wxOK, wxYES, ...).
int ShowMessageBox(const wxString& message, const wxString& caption, long style, wxWindow* parent);

// Installs `handler` for its own lifetime, restoring the previous one afterwards.
class CScopedMessageBoxHandler {
public:
    explicit CScopedMessageBoxHandler(MessageBoxHandler handler);
    ~CScopedMessageBoxHandler();
    CScopedMessageBoxHandler(const CScopedMessageBoxHandler&) = delete;
    CScopedMessageBoxHandler& operator=(const CScopedMessageBoxHandler&) = delete;

private:
    MessageBoxHandler m_previous;
};
