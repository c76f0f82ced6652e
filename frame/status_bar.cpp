#include "frame/status_bar.h"

#include <algorithm>

#include <wx/frame.h>

namespace zonero {

StatusBar::StatusBar(wxWindow* parent, wxWindowID id, long style, const wxString& name)
    : wxStatusBar(parent, id, style, name) {}

bool StatusBar::SetFont(const wxFont& font) {
    if (!wxStatusBar::SetFont(font)) {
        return false;
    }
    InvalidateBestSize();
    SetSize(wxDefaultCoord, wxDefaultCoord, wxDefaultCoord, GetBestSize().y);
    // The frame lays the bar out below its client area only on a size event.
    if (auto* frame = wxDynamicCast(GetParent(), wxFrame); frame != nullptr) {
        frame->SendSizeEvent();
    }
    return true;
}

void StatusBar::DoUpdateStatusText(int number) {
    wxRect field;
    if (!GetFieldRect(number, field)) {
        return;
    }
    // The borders too: a full paint may have drawn the text before onto them.
    field.Inflate(GetBorderX(), GetBorderY());
    Refresh(true, &field);
    Update();  // shown before a long task that may follow, as the toolkit does
}

wxSize StatusBar::DoGetBestSize() const {
    wxSize best = wxStatusBar::DoGetBestSize();
    // The toolkit draws the text one pixel below the middle of the field's inner rectangle.
    best.y = std::max(best.y, GetCharHeight() + 1 + 2 * GetBorderY());
    return best;
}

}  // namespace zonero
