#pragma once

#include <cstddef>

#include <wx/dialog.h>

class wxMouseEvent;
class wxShowEvent;

namespace zonero {

class PaletteBitmapWindow;

// "About Zonero": the icon, name and version, the maker's notice, and a credits corner,
// a picture with a text beside it. Each press of the right button anywhere on the box
// (its texts, icon and picture included; not its OK button) steps to the next credit,
// 141, 148, 149 and round again; each opening starts at 141.
class AboutDialog : public wxDialog {
public:
    explicit AboutDialog(wxWindow* parent);

private:
    void ShowCredit();
    void OnRightPress(wxMouseEvent& event);
    void OnShowWindow(wxShowEvent& event);

    std::size_t m_credit = 0;                  // into res::kCredits
    PaletteBitmapWindow* m_picture = nullptr;  // a child window: the box owns it
};

}  // namespace zonero
