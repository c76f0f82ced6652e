#include "dialogs/settings_dialog.h"

#include <array>
#include <cstddef>

#include <wx/checkbox.h>
#include <wx/intl.h>

#include "dialogs/dialog_builder.h"
#include "res/resource_ids.h"

namespace zonero {

namespace {

using K = res::ControlKind;

// A check box (its id any one unused in this dialog) and the setting it shows;
// `shownInverted` for a box that is checked when the setting is off.
struct SettingBox {
    res::ControlTemplate box;
    bool Preferences::*setting;
    bool shownInverted = false;
};

// In tab order. The rows below the buttons stand 14 units apart: grown to the toolkit's
// height, boxes 12 apart would reach into each other.
constexpr SettingBox kBoxes[] = {
    {{res::IDC_GRAPHICAL_HINT_MODE, K::CheckBox, N_("Graphical Hint Mode"), 16, 7, 89, 10},
     &Preferences::textMode,
     true},
    {{res::IDC_SWAP_MOUSE_BUTTONS, K::CheckBox, N_("Swap Mouse Buttons"), 16, 19, 89, 10},
     &Preferences::swapButtons},
    {{res::IDC_ALWAYS_ON_TOP, K::CheckBox, N_("Alway On Top"), 16, 43, 80, 9},
     &Preferences::alwaysOnTop},
    {{res::IDC_HINT_HIGHLIGHTING, K::CheckBox, N_("Hint Highlighting Mode"), 16, 31, 89, 10},
     &Preferences::highlightMode},
    {{res::IDC_CLUES_FIX_BOARD, K::CheckBox, N_("Tell me when the clues fix the board"), 16, 57,
      152, 10},
     &Preferences::cluesFixBoard},
    {{res::IDC_COLOUR_SYMBOLS, K::CheckBox, N_("Colour Symbols"), 16, 71, 89, 10},
     &Preferences::colourSymbols},
    {{res::IDC_RESUME_GAME, K::CheckBox, N_("Resume the unfinished game"), 16, 85, 152, 10},
     &Preferences::resumeGame},
};

constexpr auto kControls = [] {
    std::array<res::ControlTemplate, std::size(kBoxes) + 2> controls{{
        {res::IDC_OK, K::DefaultPushButton, N_("OK"), 118, 7, 50, 14},
        {res::IDC_CANCEL, K::PushButton, N_("Cancel"), 118, 24, 50, 14},
    }};
    for (std::size_t i = 0; i < std::size(kBoxes); ++i) {
        controls[i + 2] = kBoxes[i].box;
    }
    return controls;
}();

constexpr res::DialogTemplate kLayout{N_("Zonero Configuration"), 175, 102, kControls};

wxCheckBox* BoxOf(wxWindow& dialog, const SettingBox& row) {
    return wxStaticCast(dialog.FindWindow(row.box.id), wxCheckBox);
}

}  // namespace

SettingsDialog::SettingsDialog(wxWindow* parent, Preferences& preferences)
    : m_preferences(preferences) {
    CreateTemplateDialog(*this, parent, kLayout);
}

bool SettingsDialog::TransferDataToWindow() {
    for (const SettingBox& row : kBoxes) {
        BoxOf(*this, row)->SetValue(m_preferences.*row.setting != row.shownInverted);
    }
    return true;
}

bool SettingsDialog::TransferDataFromWindow() {
    for (const SettingBox& row : kBoxes) {
        m_preferences.*row.setting = BoxOf(*this, row)->GetValue() != row.shownInverted;
    }
    return true;
}

}  // namespace zonero
