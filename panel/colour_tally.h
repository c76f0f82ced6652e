#pragma once

#include <wx/window.h>

#include "model/board.h"
#include "model/game.h"
#include "model/preferences.h"

namespace zonero {

// A swatch of one colour followed by the number of the game's guess squares painted in it;
// the swatch carries the colour's symbol while the colour symbols are on.
class ColourTally : public wxWindow, private GameListener {
public:
    // The tally of `code` (1..4).
    ColourTally(wxWindow* parent, wxWindowID id, ColourCode code, const wxRect& place, Game& game,
                const Preferences& preferences);
    ~ColourTally() override;

    int GetCount() const { return m_game.Tally(m_code); }

    // The whole paint, also for tests that render into a memory DC.
    void Render(wxDC& dc);

    bool AcceptsFocus() const override { return false; }

private:
    void OnGameChanged(GameChange change, int square) override;
    void OnPaint(wxPaintEvent& event);

    Game& m_game;
    const Preferences& m_preferences;
    ColourCode m_code;
};

}  // namespace zonero
