#pragma once

#include <array>

#include <wx/panel.h>

#include "model/board.h"
#include "model/game.h"
#include "model/preferences.h"

namespace zonero {

class ClueList;
class ColourTally;

// The clue panel (dialog template res::kCluePanelTemplate, 122 x 136 dialog units): the
// "Submit Guess" (res::IDC_SUBMIT_GUESS) and "New Game" (res::ID_FILE_NEW) buttons, the
// four tallies and the clue list at their dialog-unit places, in template order. The
// list's height follows the panel (reaches down to the panel's bottom, leaving a margin
// as wide as its left margin). Dialog units come from the top-level window's font, so
// that window sets its font before the panel is made. Button presses reach the frame as
// wxEVT_BUTTON with the buttons' ids, their commands.
class CluePanel : public wxPanel {
public:
    // An automatic window id; the list and the tallies show `game`, the
    // list as the preferences say.
    CluePanel(wxWindow* parent, Game& game, const Preferences& preferences);

    ClueList& List() { return *m_clueList; }
    ColourTally& Tally(ColourCode code);  // code 1..4
    int GetPanelWidth() const;            // 122 dialog units in pixels

private:
    void OnSize(wxSizeEvent& event);
    void FitClueListHeight();

    ClueList* m_clueList = nullptr;           // child windows, owned by the panel
    std::array<ColourTally*, 4> m_tallies{};  // by ColourCode - 1
};

}  // namespace zonero
