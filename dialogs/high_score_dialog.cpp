#include "dialogs/high_score_dialog.h"

#include <algorithm>
#include <vector>

#include <wx/button.h>
#include <wx/control.h>
#include <wx/dcclient.h>
#include <wx/stattext.h>
#include <wx/translation.h>

#include "dialogs/dialog_builder.h"
#include "dialogs/logic/high_score_columns.h"
#include "res/dialog_template.h"
#include "res/resource_ids.h"
#include "store/high_score_table.h"
#include "store/settings_store.h"
#include "text/wx_utf8.h"

namespace zonero {

namespace {

// Fits lines to the width of `column`, measured in its own font.
FitToColumn FitterFor(wxWindow* column) {
    return [column](const std::string& line) {
        wxClientDC dc(column);
        dc.SetFont(column->GetFont());
        const wxString fitted =
            wxControl::Ellipsize(WxFromUtf8(line), dc, wxELLIPSIZE_END, column->GetClientSize().x,
                                 wxELLIPSIZE_FLAGS_NONE);
        return Utf8FromWx(fitted);
    };
}

// "1, Bob, 12 hints": the whole name, as the column may have cut it short.
std::vector<wxString> RowReadings(const HighScoreRows& rows) {
    std::vector<wxString> readings;
    int rank = 0;
    for (const HighScoreRow& row : rows) {
        const auto count = static_cast<unsigned>(std::max(row.score, 0));
        // TRANSLATORS: a high score row for a screen reader: rank, name, hints.
        readings.push_back(wxString::Format(wxPLURAL("%d, %s, %d hint", "%d, %s, %d hints", count),
                                            ++rank, WxFromUtf8(row.name), row.score));
    }
    return readings;
}

}  // namespace

HighScoreDialog::HighScoreDialog(wxWindow* parent) {
    CreateTemplateDialog(*this, parent, res::kHighScoresTemplate);
    m_rows.emplace(*this, _("High Scores"));
    Bind(wxEVT_SHOW, &HighScoreDialog::OnShowWindow, this);
    Bind(wxEVT_BUTTON, &HighScoreDialog::OnResetScores, this, res::IDC_RESET_SCORES);
}

void HighScoreDialog::FillColumns() {
    wxWindow* names = FindWindow(res::IDC_HIGH_SCORE_NAMES);
    wxWindow* scores = FindWindow(res::IDC_HIGH_SCORE_SCORES);
    const HighScoreRows rows = ReadHighScores(Profile());
    const HighScoreColumns columns =
        FormatHighScoreColumns(rows, FitterFor(names), FitterFor(scores));
    // As typed: a name's "&" is no keyboard mnemonic.
    SetControlText(this, res::IDC_HIGH_SCORE_NAMES, WxFromUtf8(columns.names));
    SetControlText(this, res::IDC_HIGH_SCORE_SCORES, WxFromUtf8(columns.scores));
    m_rows->SetRows(RowReadings(rows));
}

void HighScoreDialog::OnShowWindow(wxShowEvent& event) {
    if (event.IsShown()) {
        FillColumns();
    }
    event.Skip();
}

void HighScoreDialog::OnResetScores(wxCommandEvent&) {
    ResetHighScores(Profile());
    FillColumns();
}

}  // namespace zonero
