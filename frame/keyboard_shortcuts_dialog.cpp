/*
 * Builds a resizable dialog holding a two-column report list, one row per entry of res::GameKeys()
 * with both columns translated, above a Close button. The dialog's width follows the autosized
 * columns, and the list opens with the keyboard and its first row selected.
 */
#include "frame/keyboard_shortcuts_dialog.h"

#include <algorithm>

#include <wx/button.h>
#include <wx/listctrl.h>
#include <wx/sizer.h>
#include <wx/translation.h>

#include "accessible/accessible_text.h"
#include "dialogs/translated_text.h"
#include "res/game_keys.h"

namespace zonero {

KeyboardShortcutsDialog::KeyboardShortcutsDialog(wxWindow* parent)
    : wxDialog(parent, wxID_ANY, _("Keyboard Shortcuts"), wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER) {
    auto* list = new wxListCtrl(this, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                wxLC_REPORT | wxLC_SINGLE_SEL);
    list->AppendColumn(_("Keys"));
    list->AppendColumn(_("Action"));
    long row = 0;
    for (const res::GameKey& key : res::GameKeys()) {
        list->InsertItem(row, TranslatedText(key.keys));
        list->SetItem(row, 1, TranslatedText(key.action));
        ++row;
    }
    list->SetColumnWidth(0, wxLIST_AUTOSIZE);
    list->SetColumnWidth(1, wxLIST_AUTOSIZE);
    SetAccessibleName(*list, _("Keyboard Shortcuts"));
    list->SetItemState(0, wxLIST_STATE_FOCUSED | wxLIST_STATE_SELECTED,
                       wxLIST_STATE_FOCUSED | wxLIST_STATE_SELECTED);

    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(list, 1, wxEXPAND | wxALL, FromDIP(8));
    sizer->Add(CreateStdDialogButtonSizer(wxCLOSE), 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM,
               FromDIP(8));
    SetSizer(sizer);
    // With no OK or Cancel button, Escape and Enter both end the dialog through Close.
    SetEscapeId(wxID_CLOSE);
    SetAffirmativeId(wxID_CLOSE);
    // At 100% scaling, columns of 300 and 250 pixels give 590, wider than the 480 floor; narrow
    // columns leave the floor in place.
    const int width = list->GetColumnWidth(0) + list->GetColumnWidth(1) + FromDIP(40);
    SetSize(std::max(width, FromDIP(480)), FromDIP(420));
    list->SetFocus();
}

}  // namespace zonero
