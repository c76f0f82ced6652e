#pragma once

#include <wx/dialog.h>

#include "dialogs/settings_change.h"

// "Zonero Configuration": check boxes for the interface settings and the aid. The caller fills
// the fields before running the dialog and reads them after OK; Cancel, Escape and the
// close box leave them as they were.
class CSettingsDlg : public wxDialog {
public:
    explicit CSettingsDlg(wxWindow* parent);

    // Exchanged with the check boxes 1010, 1011, 1030, 1031 in this order; 1 for a check.
    int m_bGraphicalHintMode = 0;
    int m_bSwapMouseButtons = 0;
    int m_bAlwaysOnTop = 0;
    int m_bHintHighlightingMode = 0;
    // Box 1032, below the four: the deduction aid, not one of the interface settings.
    int m_bCluesFixBoard = 0;

    SettingsDialogFields GetFields() const;
    void SetFields(const SettingsDialogFields& fields);

    bool TransferDataToWindow() override;
    bool TransferDataFromWindow() override;
};
