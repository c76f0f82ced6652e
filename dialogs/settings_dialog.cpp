#include "dialogs/settings_dialog.h"

#include <utility>

#include <wx/checkbox.h>

#include "dialogs/dialog_builder.h"
#include "res/dialog_template.h"
#include "res/resource_ids.h"

namespace zonero {

namespace {

// Check box id and field, in the order of the exchange.
constexpr std::pair<int, int SettingsDialog::*> kExchange[] = {
    {res::IDC_GRAPHICAL_HINT_MODE, &SettingsDialog::m_graphicalHintMode},
    {res::IDC_SWAP_MOUSE_BUTTONS, &SettingsDialog::m_swapMouseButtons},
    {res::IDC_ALWAYS_ON_TOP, &SettingsDialog::m_alwaysOnTop},
    {res::IDC_HINT_HIGHLIGHTING, &SettingsDialog::m_hintHighlightingMode},
    {res::IDC_COLOUR_SYMBOLS, &SettingsDialog::m_colourSymbols},
    {res::IDC_RESUME_GAME, &SettingsDialog::m_resumeGame},
    {res::IDC_CLUES_FIX_BOARD, &SettingsDialog::m_cluesFixBoard},
};

}  // namespace

SettingsDialog::SettingsDialog(wxWindow* parent) {
    CreateTemplateDialog(*this, parent, res::GetDialogTemplate(res::IDD_SETTINGS));
}

SettingsDialogFields SettingsDialog::GetFields() const {
    return {m_graphicalHintMode,    m_swapMouseButtons, m_alwaysOnTop,
            m_hintHighlightingMode, m_colourSymbols,    m_resumeGame};
}

void SettingsDialog::SetFields(const SettingsDialogFields& fields) {
    m_graphicalHintMode = fields.graphicalHintMode;
    m_swapMouseButtons = fields.swapMouseButtons;
    m_alwaysOnTop = fields.alwaysOnTop;
    m_hintHighlightingMode = fields.hintHighlightingMode;
    m_colourSymbols = fields.colourSymbols;
    m_resumeGame = fields.resumeGame;
}

bool SettingsDialog::TransferDataToWindow() {
    for (const auto& [id, field] : kExchange) {
        wxStaticCast(FindWindow(id), wxCheckBox)->SetValue(this->*field != 0);
    }
    return true;
}

bool SettingsDialog::TransferDataFromWindow() {
    for (const auto& [id, field] : kExchange) {
        this->*field = wxStaticCast(FindWindow(id), wxCheckBox)->GetValue() ? 1 : 0;
    }
    return true;
}

}  // namespace zonero
