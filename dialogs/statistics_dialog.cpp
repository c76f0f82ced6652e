/*
 * Builds the statistics dialog: a summary text, a chart of won games by hints, a list of the last
 * games and three buttons. The record file is read once in the constructor. Fill sends the games
 * to the summary, the chart and the list, and keeps m_listed in the list's row order so that a row
 * index finds its game. Play Again, by button or by activating a row, ends the dialog with wxID_OK
 * only when the selected game has a board number. Reset asks first, then refills from the record
 * that ResetGameRecord returns.
 */
#include "dialogs/statistics_dialog.h"

#include <array>
#include <cmath>
#include <utility>

#include <wx/button.h>
#include <wx/listctrl.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/translation.h>

#include "accessible/accessible_text.h"
#include "dialogs/dialog_builder.h"
#include "dialogs/modal_runner.h"
#include "dialogs/won_games_chart.h"
#include "store/game_record_file.h"
#include "text/wx_utf8.h"

namespace zonero {
namespace {

wxString SummaryText(const GameStatistics& stats) {
    // Rounded to the nearest percent: 2 won of 3 gives 66.7, shown as 67; with no game played the
    // rate is 0 and nothing is divided.
    const long rate = stats.played > 0 ? std::lround(100.0 * stats.won / stats.played) : 0;
    wxString text = wxString::Format(_("Games played: %d"), stats.played) + "\n" +
                    wxString::Format(_("Games won: %d (%ld%%)"), stats.won, rate) + "\n" +
                    wxString::Format(_("Current run of wins: %d"), stats.currentRun) + "\n" +
                    wxString::Format(_("Best run of wins: %d"), stats.bestRun) + "\n";
    // An empty fewestHints means no game was won, so the average is shown only when a best count
    // exists.
    if (stats.fewestHints) {
        text += wxString::Format(_("Hints per won game: %.1f on average, %d at best"),
                                 stats.averageHints, *stats.fewestHints);
    } else {
        text += _("Hints per won game: none won yet");
    }
    return text;
}

wxString ParText(const RecordedGame& game) {
    // A game without a par shows a dash.
    if (!game.par) {
        return "-";
    }
    // An exact par is a bare number; otherwise the par is only an upper bound and reads "at most
    // N".
    return game.parExact ? wxString::Format("%d", *game.par)
                         : wxString::Format(_("at most %d"), *game.par);
}

// A listed game's columns: date, board, hints, result, par.
std::array<wxString, 5> RowCells(const RecordedGame& game) {
    // A board without a number shows a dash; a chosen board gets a suffix after it.
    wxString board = game.number ? wxString::Format("%u", *game.number) : wxString("-");
    if (game.origin == BoardOrigin::Chosen) {
        board += " " + _("(chosen)");
    }
    return {WxFromUtf8(game.when), board, wxString::Format("%d", game.hints),
            game.right ? _("right") : _("wrong"), ParText(game)};
}

}  // namespace

StatisticsDialog::StatisticsDialog(wxWindow* parent, std::filesystem::path recordFile)
    : wxDialog(parent, wxID_ANY, _("Statistics"), wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER),
      m_recordFile(std::move(recordFile)) {
    // Set before the children are made, so that they take this font.
    SetFont(DialogFont());
    const int gap = FromDIP(12);
    auto* column = new wxBoxSizer(wxVERTICAL);
    m_summary = new wxStaticText(this, kSummaryId, wxString());
    column->Add(m_summary, 0, wxEXPAND | wxALL, gap);
    column->Add(new wxStaticText(this, wxID_ANY, _("Won games by hints:")), 0, wxLEFT | wxRIGHT,
                gap);
    m_chart = new WonGamesChart(this);
    NameAfterLabel(*m_chart, _("Won games by hints:"));
    column->Add(m_chart, 0, wxEXPAND | wxALL, gap);
    column->Add(new wxStaticText(this, wxID_ANY, _("Last games:")), 0, wxLEFT | wxRIGHT, gap);
    // The list's starting size in device-independent pixels; its proportion of 1 below gives it
    // the extra height when the dialog is resized.
    m_list = new wxListCtrl(this, kListId, wxDefaultPosition, FromDIP(wxSize(440, 220)),
                            wxLC_REPORT | wxLC_SINGLE_SEL);
    NameAfterLabel(*m_list, _("Last games:"));
    m_list->AppendColumn(_("Date"));
    m_list->AppendColumn(_("Board"));
    m_list->AppendColumn(_("Hints"), wxLIST_FORMAT_RIGHT);
    m_list->AppendColumn(_("Result"));
    m_list->AppendColumn(_("Par"), wxLIST_FORMAT_RIGHT);
    column->Add(m_list, 1, wxEXPAND | wxALL, gap);

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    auto* playAgain = new wxButton(this, kPlayAgainId, _("&Play Again"));
    buttons->Add(playAgain);
    buttons->Add(new wxButton(this, kResetId, _("&Reset Statistics")), 0, wxLEFT, FromDIP(8));
    // Pushes Close to the right edge, away from the other two buttons.
    buttons->AddStretchSpacer();
    buttons->Add(new wxButton(this, kCloseId, _("&Close")));
    column->Add(buttons, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, gap);
    SetSizer(column);
    // Escape acts as the Close button.
    SetEscapeId(kCloseId);

    // Filled before Fit, so that the size allows for the summary's lines and the column widths.
    Fill(ReadGameRecord(m_recordFile).games);
    Fit();

    // Play Again is enabled only while the selected row's game has a board number.
    playAgain->Bind(wxEVT_UPDATE_UI,
                    [this](wxUpdateUIEvent& event) { event.Enable(SelectedNumber().has_value()); });
    Bind(wxEVT_BUTTON, &StatisticsDialog::OnPlayAgain, this, kPlayAgainId);
    Bind(wxEVT_BUTTON, &StatisticsDialog::OnReset, this, kResetId);
    // The list draws its rows itself: a reader hears the row the cursor moves to.
    Bind(wxEVT_LIST_ITEM_FOCUSED, [this](wxListEvent& event) {
        // A negative index becomes a huge size_t here and fails the bound check below.
        const auto row = static_cast<std::size_t>(event.GetIndex());
        if (row < m_listed.size()) {
            const RecordedGame& game = m_listed[row];
            const std::array<wxString, 5> cells = RowCells(game);
            // wxPLURAL picks the singular or plural wording from the hint count; the count is
            // formatted directly, so cells[2] is not used.
            Announce(wxString::Format(wxPLURAL("%s, board %s, %d hint, %s, par %s",
                                               "%s, board %s, %d hints, %s, par %s",
                                               static_cast<unsigned>(game.hints)),
                                      cells[0], cells[1], game.hints, cells[3], cells[4]),
                     nullptr, nullptr);
        }
    });
    // Activating a row, by double-click or Enter, goes through the same selection check as the
    // button.
    Bind(wxEVT_LIST_ITEM_ACTIVATED, [this](wxListEvent&) {
        wxCommandEvent play(wxEVT_BUTTON, kPlayAgainId);
        OnPlayAgain(play);
    });
}

void StatisticsDialog::Fill(std::vector<RecordedGame> games) {
    const GameStatistics stats = ComputeStatistics(games);
    m_summary->SetLabel(SummaryText(stats));
    m_chart->SetCounts(stats.wonByHints);
    // The last kListedGames games, newest first: with 25 games this copies games[24] down to
    // games[5].
    m_listed.assign(games.rbegin(), games.rbegin() + static_cast<std::ptrdiff_t>(
                                                         std::min(games.size(), kListedGames)));
    // Rebuilt from empty, so that row n always shows m_listed[n].
    m_list->DeleteAllItems();
    for (const RecordedGame& game : m_listed) {
        const std::array<wxString, 5> cells = RowCells(game);
        const long row = m_list->InsertItem(m_list->GetItemCount(), cells[0]);
        for (int column = 1; column < static_cast<int>(cells.size()); ++column) {
            m_list->SetItem(row, column, cells[static_cast<std::size_t>(column)]);
        }
    }
    for (int c = 0; c < m_list->GetColumnCount(); ++c) {
        // Each column as wide as the wider of its header and its widest cell.
        m_list->SetColumnWidth(c, wxLIST_AUTOSIZE_USEHEADER);
    }
    Layout();
}

std::optional<std::uint32_t> StatisticsDialog::SelectedNumber() const {
    // The list allows a single selection, so the first selected row is the only one.
    const long row = m_list->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
    if (row < 0 || static_cast<std::size_t>(row) >= m_listed.size()) {
        return std::nullopt;
    }
    // Still empty when the selected game has no board number.
    return m_listed[static_cast<std::size_t>(row)].number;
}

void StatisticsDialog::OnPlayAgain(wxCommandEvent&) {
    m_toPlay = SelectedNumber();
    if (m_toPlay) {
        // Without a number the dialog stays open.
        EndDialog(wxID_OK);
    }
}

void StatisticsDialog::OnReset(wxCommandEvent&) {
    // No is the default button; any answer but Yes leaves the record untouched.
    if (ShowMessageBox(_("Forget every game played so far?"), _("Reset Statistics"),
                       wxYES_NO | wxNO_DEFAULT | wxICON_QUESTION, this) != wxID_YES) {
        return;
    }
    // Shows the record as ResetGameRecord returns it.
    Fill(ResetGameRecord(m_recordFile).games);
}

}  // namespace zonero
