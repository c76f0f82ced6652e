#include "dialogs/high_score_dialog.h"

#include <algorithm>
#include <string>
#include <vector>

#include <wx/button.h>
#include <wx/control.h>
#include <wx/dcclient.h>
#include <wx/stattext.h>
#include <wx/translation.h>

#include "dialogs/dialog_builder.h"
#include "res/dialog_template.h"
#include "res/resource_ids.h"
#include "store/high_score_table.h"
#include "store/settings_store.h"
#include "text/wx_utf8.h"

namespace zonero {

namespace {

// One line of `column`: control characters (a line feed in a hand-edited store) become
// blanks and a line wider than the column is cut short with an ellipsis, so that line n
// of the names stays beside line n of the scores.
wxString ColumnLine(wxWindow& column, std::string text) {
    std::replace_if(
        text.begin(), text.end(),
        [](char c) {
            const auto byte = static_cast<unsigned char>(c);
            return byte < 0x20 || byte == 0x7f;
        },
        ' ');
    wxClientDC dc(&column);
    dc.SetFont(column.GetFont());
    return wxControl::Ellipsize(WxFromUtf8(text), dc, wxELLIPSIZE_END, column.GetClientSize().x,
                                wxELLIPSIZE_FLAGS_NONE) +
           "\n";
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
    wxWindow* namesColumn = FindWindow(res::IDC_HIGH_SCORE_NAMES);
    wxWindow* scoresColumn = FindWindow(res::IDC_HIGH_SCORE_SCORES);
    const HighScoreRows rows = ReadHighScores(Profile());
    wxString names;
    wxString scores;
    for (const HighScoreRow& row : rows) {
        names += ColumnLine(*namesColumn, row.name);
        scores += ColumnLine(*scoresColumn, std::to_string(row.score));
    }
    // As typed: a name's "&" is no keyboard mnemonic.
    SetControlText(this, res::IDC_HIGH_SCORE_NAMES, names);
    SetControlText(this, res::IDC_HIGH_SCORE_SCORES, scores);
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
