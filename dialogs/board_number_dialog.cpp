/*
 * Shows the current board's number read-only beside a Copy button, and a field for a board number
 * beside a Play button, in a three-column grid of label, field and button. Copy puts the shown
 * number on the clipboard. Play parses the typed text into m_chosen: on failure a warning appears
 * and the field is selected for retyping, on success the dialog ends with wxID_OK so the caller
 * can read Chosen(). Close only ends the dialog.
 */
#include "dialogs/board_number_dialog.h"

#include <wx/button.h>
#include <wx/clipbrd.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/translation.h>

#include "accessible/accessible_text.h"
#include "dialogs/dialog_builder.h"
#include "dialogs/modal_runner.h"
#include "model/board_number.h"
#include "text/wx_utf8.h"

namespace zonero {

BoardNumberDialog::BoardNumberDialog(wxWindow* parent, std::optional<std::uint32_t> current)
    : wxDialog(parent, wxID_ANY, _("Board Number")) {
    SetFont(DialogFont());
    const int gap = FromDIP(8);
    // Three columns per row (label, field, button); column 1, the field, takes any extra width.
    auto* grid = new wxFlexGridSizer(3, gap, gap);
    grid->AddGrowableCol(1);

    grid->Add(new wxStaticText(this, wxID_ANY, _("This board:")), 0, wxALIGN_CENTER_VERTICAL);
    m_current =
        new wxTextCtrl(this, wxID_ANY, current ? wxString::Format("%u", *current) : _("unknown"),
                       wxDefaultPosition, wxDefaultSize, wxTE_READONLY);
    NameAfterLabel(*m_current, _("This board:"));
    grid->Add(m_current, 1, wxEXPAND);
    auto* copy = new wxButton(this, kCopyId, _("&Copy"));
    // With no known number the field reads "unknown", so Copy is disabled rather than copying that
    // word.
    copy->Enable(current.has_value());
    grid->Add(copy, 0, wxEXPAND);

    grid->Add(new wxStaticText(this, wxID_ANY, _("&Play board:")), 0, wxALIGN_CENTER_VERTICAL);
    m_typed = new wxTextCtrl(this, wxID_ANY);
    NameAfterLabel(*m_typed, _("&Play board:"));
    m_typed->SetMinSize(wxSize(FromDIP(160), -1));
    grid->Add(m_typed, 1, wxEXPAND);
    auto* play = new wxButton(this, kPlayId, _("Play"));
    grid->Add(play, 0, wxEXPAND);

    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(grid, 0, wxEXPAND | wxALL, FromDIP(12));
    column->Add(new wxStaticText(this, wxID_ANY,
                                 _("A board you choose by its number enters no high score table.")),
                0, wxLEFT | wxRIGHT, FromDIP(12));
    column->Add(new wxButton(this, kCloseId, _("&Close")), 0, wxALIGN_RIGHT | wxALL, FromDIP(12));
    SetSizerAndFit(column);
    // Close needs no handler of its own: as the escape id, the dialog's default button handling
    // ends the dialog on it, as it does on Escape.
    SetEscapeId(kCloseId);
    m_typed->SetFocus();
    // Play is the default button, so Enter in the typed field plays the board.
    play->SetDefault();

    Bind(wxEVT_BUTTON, &BoardNumberDialog::OnCopy, this, kCopyId);
    Bind(wxEVT_BUTTON, &BoardNumberDialog::OnPlay, this, kPlayId);
}

void BoardNumberDialog::OnCopy(wxCommandEvent&) {
    // When the clipboard cannot be opened nothing is copied and nothing is said.
    if (wxTheClipboard->Open()) {
        // The clipboard takes ownership of the data object given to SetData.
        wxTheClipboard->SetData(new wxTextDataObject(m_current->GetValue()));
        wxTheClipboard->Close();
    }
}

void BoardNumberDialog::OnPlay(wxCommandEvent&) {
    // Overwritten on every press; a failed parse leaves it empty, so Chosen() only holds a number
    // after a successful Play.
    m_chosen = ParseBoardNumber(Utf8FromWx(m_typed->GetValue()));
    if (!m_chosen) {
        ShowMessageBox(_("A board number is a whole number from 0 to 4294967295."),
                       _("Board Number"), wxOK | wxICON_WARNING, this);
        // The bad text is selected, so typing again replaces it.
        m_typed->SetFocus();
        m_typed->SelectAll();
        return;
    }
    EndDialog(wxID_OK);
}

}  // namespace zonero
