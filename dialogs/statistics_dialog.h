#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

#include <wx/dialog.h>

#include "model/game_record.h"

class wxListCtrl;
class wxStaticText;

namespace zonero {

class WonGamesChart;

// "Statistics": games played and won, the win rate, the current and best run of wins,
// hints per won game, a chart of won games by hint count and the last 20 games, read
// from the record at `recordFile` when the dialog is made. "Play Again" ends the dialog
// with the number of the selected game's board; "Reset Statistics" asks, then empties
// the record.
class StatisticsDialog : public wxDialog {
public:
    StatisticsDialog(wxWindow* parent, std::filesystem::path recordFile);

    // The board to play once the dialog ended with wxID_OK.
    std::optional<std::uint32_t> BoardToPlay() const { return m_toPlay; }

    static constexpr std::size_t kListedGames = 20;
    static constexpr int kPlayAgainId = wxID_HIGHEST + 1;
    static constexpr int kResetId = wxID_HIGHEST + 2;
    static constexpr int kSummaryId = wxID_HIGHEST + 3;
    static constexpr int kListId = wxID_HIGHEST + 4;
    static constexpr int kCloseId = wxID_HIGHEST + 5;

private:
    void Fill(std::vector<RecordedGame> games);
    std::optional<std::uint32_t> SelectedNumber() const;
    void OnPlayAgain(wxCommandEvent& event);
    void OnReset(wxCommandEvent& event);

    std::filesystem::path m_recordFile;
    std::vector<RecordedGame> m_listed;  // newest first, as the list shows them
    wxStaticText* m_summary = nullptr;
    WonGamesChart* m_chart = nullptr;
    wxListCtrl* m_list = nullptr;
    std::optional<std::uint32_t> m_toPlay;
};

}  // namespace zonero
