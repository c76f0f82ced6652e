#include "dialogs/modal_runner.h"

#include <utility>

#include <wx/dialog.h>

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

ScopedModalHook::ScopedModalHook(ModalHook hook)
    : m_previous(std::exchange(InstalledHook(), std::move(hook))) {}

ScopedModalHook::~ScopedModalHook() {
    InstalledHook() = std::move(m_previous);
}

}  // namespace zonero
