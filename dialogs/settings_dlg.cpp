/*
 * A dialog laid out from the IDD_SETTINGS template whose five int fields are exchanged with check
 * boxes through the kExchange table of ids and member pointers. Callers set the fields, directly
 * or through SetFields, before the dialog runs. TransferDataToWindow copies them into the boxes,
 * and TransferDataFromWindow reads them back on OK. GetFields and SetFields carry the four
 * interface fields; m_bCluesFixBoard is reached only directly.
 */
#include "dialogs/settings_dlg.h"

#include <utility>

#include <wx/checkbox.h>

#include "dialogs/dialog_builder.h"
#include "res/dialog_template.h"
#include "res/resource_ids.h"

namespace {

// Check box id and field, in the order of the exchange.
constexpr std::pair<int, int CSettingsDlg::*> kExchange[] = {
    {res::IDC_GRAPHICAL_HINT_MODE, &CSettingsDlg::m_bGraphicalHintMode},
    {res::IDC_SWAP_MOUSE_BUTTONS, &CSettingsDlg::m_bSwapMouseButtons},
    {res::IDC_ALWAYS_ON_TOP, &CSettingsDlg::m_bAlwaysOnTop},
    {res::IDC_HINT_HIGHLIGHTING, &CSettingsDlg::m_bHintHighlightingMode},
    {res::IDC_CLUES_FIX_BOARD, &CSettingsDlg::m_bCluesFixBoard},
};

}  // namespace

// The template must hold a check box under each id of kExchange, since both transfers look the
// boxes up by id.
CSettingsDlg::CSettingsDlg(wxWindow* parent) {
    CreateTemplateDialog(*this, parent, res::GetDialogTemplate(res::IDD_SETTINGS));
}

SettingsDialogFields CSettingsDlg::GetFields() const {
    // Positional, so this order must follow the declaration order of SettingsDialogFields'
    // members.
    return {m_bGraphicalHintMode, m_bSwapMouseButtons, m_bAlwaysOnTop, m_bHintHighlightingMode};
}

void CSettingsDlg::SetFields(const SettingsDialogFields& fields) {
    m_bGraphicalHintMode = fields.bGraphicalHintMode;
    m_bSwapMouseButtons = fields.bSwapMouseButtons;
    m_bAlwaysOnTop = fields.bAlwaysOnTop;
    m_bHintHighlightingMode = fields.bHintHighlightingMode;
}

bool CSettingsDlg::TransferDataToWindow() {
    for (const auto& [id, field] : kExchange) {
        // Any nonzero field checks its box.
        wxStaticCast(FindWindow(id), wxCheckBox)->SetValue(this->*field != 0);
    }
    return true;
}

bool CSettingsDlg::TransferDataFromWindow() {
    for (const auto& [id, field] : kExchange) {
        // Stores only 1 or 0, whatever the field held before.
        this->*field = wxStaticCast(FindWindow(id), wxCheckBox)->GetValue() ? 1 : 0;
    }
    return true;
}
