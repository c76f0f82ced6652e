#include "view/always_on_top.h"

namespace zonero {

// wxGTK turns wxSTAY_ON_TOP into gtk_window_set_keep_above when the style changes, so
// the toolkit's style flag serves on every platform.
void ApplyAlwaysOnTop(wxTopLevelWindow* frame, bool on) {
    if (frame == nullptr) {
        return;
    }
    const long style = frame->GetWindowStyleFlag();
    frame->SetWindowStyleFlag(on ? (style | wxSTAY_ON_TOP) : (style & ~wxSTAY_ON_TOP));
    if (!on) {
        frame->Raise();
    }
}

}  // namespace zonero
