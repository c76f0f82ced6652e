#pragma once

#include <wx/dialog.h>

#include "model/preferences.h"

namespace zonero {

// "Zonero Configuration": a check box for each interface setting and the deduction aid.
// The boxes show `preferences` when the dialog opens; OK writes them back into it, while
// Cancel, Escape and the close box leave it as it was.
class SettingsDialog : public wxDialog {
public:
    SettingsDialog(wxWindow* parent, Preferences& preferences);

    bool TransferDataToWindow() override;
    bool TransferDataFromWindow() override;

private:
    Preferences& m_preferences;
};

}  // namespace zonero
