#pragma once

#include <wx/dialog.h>

class wxShowEvent;

namespace zonero {

// "Zonero Rules": the rules of the game (res::kRulesFirst and res::kRulesSecond joined) as
// one block of text, set each time the dialog is shown. The text control breaks lines at word
// boundaries by itself, so its label stays exactly the stored text; what does not fit
// its 278 x 202 units is not shown (it does not scroll).
class RulesDialog : public wxDialog {
public:
    explicit RulesDialog(wxWindow* parent);

    static wxString RulesText();

private:
    void OnShowWindow(wxShowEvent& event);
};

}  // namespace zonero
