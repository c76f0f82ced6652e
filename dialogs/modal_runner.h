#pragma once

#include <functional>

class wxDialog;

// Every modal dialog of the main window runs through RunModal, so that a test can
// answer it in place of a user: while a hook is installed, RunModal hands the dialog
// to the hook (which may show it, press its buttons and read its controls) and
// returns the hook's result instead of entering a modal loop.
using ModalHook = std::function<int(wxDialog&)>;

int RunModal(wxDialog& dialog);

// Installs `hook` for its own lifetime, restoring the previous one afterwards.
class CScopedModalHook {
public:
    explicit CScopedModalHook(ModalHook hook);
    ~CScopedModalHook();
    CScopedModalHook(const CScopedModalHook&) = delete;
    CScopedModalHook& operator=(const CScopedModalHook&) = delete;

private:
    ModalHook m_previous;
};
