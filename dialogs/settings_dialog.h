#pragma once

#include <wx/dialog.h>

#include "dialogs/logic/settings_change.h"

namespace zonero {

// "Zonero Configuration": check boxes for the interface settings and the aid. The caller fills
// the fields before running the dialog and reads them after OK; Cancel, Escape and the
// close box leave them as they were.
class SettingsDialog : public wxDialog {
public:
    explicit SettingsDialog(wxWindow* parent);

    // Exchanged with the check boxes 1010, 1011, 1030, 1031, 1033, 1034 in this order; 1 for a
    // check.
    int m_graphicalHintMode = 0;
    int m_swapMouseButtons = 0;
    int m_alwaysOnTop = 0;
    int m_hintHighlightingMode = 0;
    int m_colourSymbols = 0;
    int m_resumeGame = 0;
    // Box 1032, below the four: the deduction aid, not one of the interface settings.
    int m_cluesFixBoard = 0;

    SettingsDialogFields GetFields() const;
    void SetFields(const SettingsDialogFields& fields);

    bool TransferDataToWindow() override;
    bool TransferDataFromWindow() override;
};

}  // namespace zonero
