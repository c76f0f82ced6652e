/*
 * Keeps accessible names and spoken announcements in step with a Game it listens to from
 * construction to destruction. Each change first renames the panel's colour tallies and clue list
 * through NameControls. It then speaks through the view what that kind of change shows: a new
 * game, the newest clue with the hint count, or a submission's number of wrong squares.
 */
#include "frame/game_speech.h"

#include <wx/translation.h>

#include "accessible/accessible_text.h"
#include "panel/clue_list.h"
#include "panel/clue_panel.h"
#include "panel/colour_tally.h"
#include "view/board_speech.h"
#include "view/board_view.h"

namespace zonero {

GameSpeech::GameSpeech(Game& game, BoardView& view, CluePanel& panel)
    : m_game(game), m_view(view), m_panel(panel), m_clueRows(panel.List(), _("Clues")) {
    // Listening starts before the first naming, so the controls are named from the start and
    // follow every change after it.
    m_game.AddListener(*this);
    NameControls();
}

GameSpeech::~GameSpeech() {
    m_game.RemoveListener(*this);
}

void GameSpeech::NameControls() {
    for (ColourCode colour = 1; colour <= kColourCount; ++colour) {
        SetAccessibleName(m_panel.Tally(colour), TallyName(colour, m_game.Tally(colour)));
    }
    const std::vector<Clue>& clues = m_game.Clues();
    // The list draws its rows; its name carries the count and the newest clue in words, and
    // its items each row in words.
    std::vector<wxString> rows;
    rows.reserve(clues.size());
    for (const Clue& clue : clues) {
        rows.push_back(ClueWords(clue, m_game.HasUnpaintedSquare(clue)));
    }
    wxString name = wxString::Format(_("Clues: %d"), static_cast<int>(clues.size()));
    if (!rows.empty()) {
        // Three clues give "Clues: 3, " followed by the third clue's words; with none the name
        // stays "Clues: 0" without a comma.
        name += ", " + rows.back();
    }
    SetAccessibleName(m_panel.List(), name);
    m_clueRows.SetRows(rows);
}

void GameSpeech::OnGameChanged(GameChange change, int) {
    NameControls();
    switch (change) {
        case GameChange::NewGame:
            m_view.Announce(_("New game"));
            return;
        case GameChange::ClueAdded: {
            const Clue& clue = m_game.Clues().back();
            m_view.Announce(
                HintAnnouncement(clue, m_game.HasUnpaintedSquare(clue), m_game.HintCount()));
            return;
        }
        case GameChange::Submitted: {
            int wrong = 0;
            // Guess and Secret are read at the same indexes, so they must be equally long; a guess
            // differing in two squares announces 2 wrong.
            for (std::size_t i = 0; i < m_game.Guess().size(); ++i) {
                wrong += m_game.Guess()[i] != m_game.Secret()[i] ? 1 : 0;
            }
            m_view.Announce(SubmissionAnnouncement(wrong, m_game.HintCount()));
            return;
        }
        case GameChange::GuessSquare:
            return;
    }
}

}  // namespace zonero
