#include "dialogs/modal_runner.h"

#include <utility>

#include <wx/dialog.h>
#include <wx/msgdlg.h>

namespace zonero {

namespace {

ModalHook& InstalledHook() {
    static ModalHook hook;
    return hook;
}

}  // namespace

int RunModal(wxDialog& dialog) {
    if (const ModalHook& hook = InstalledHook()) {
        return hook(dialog);
    }
    return dialog.ShowModal();
}

void ShowMessageBox(const wxString& message, const wxString& caption, long style,
                    wxWindow* parent) {
    // The icon wxMessageBox adds when the style names none.
    if ((style & (wxICON_NONE | wxICON_MASK)) == 0) {
        style |= (style & wxYES) != 0 ? wxICON_QUESTION : wxICON_INFORMATION;
    }
    wxMessageDialog box(parent, message, caption, style);
    RunModal(box);
}

ScopedModalHook::ScopedModalHook(ModalHook hook)
    : m_previous(std::exchange(InstalledHook(), std::move(hook))) {}

ScopedModalHook::~ScopedModalHook() {
    InstalledHook() = std::move(m_previous);
}

}  // namespace zonero
