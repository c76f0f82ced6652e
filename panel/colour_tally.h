#pragma once

#include <wx/window.h>

#include "model/board.h"
#include "model/game.h"

// A swatch of one colour followed by the number of the game's guess squares painted in it.
class CColourTally : public wxWindow, private zonero::GameListener {
public:
    // colourId is 1020..1023 (ColourCode 1..4 = colourId - 1019); the window id is colourId.
    CColourTally(wxWindow* parent, int colourId, const wxPoint& pos, const wxSize& size,
                 zonero::Game& game);
    ~CColourTally() override;

    int GetCount() const { return m_game.Tally(GetColourCode()); }
    ColourCode GetColourCode() const { return m_nColourId - 1019; }

    // The whole paint, also for tests that render into a memory DC.
    void Render(wxDC& dc);

    bool AcceptsFocus() const override { return false; }

private:
    void OnGameChanged(zonero::GameChange change, int square) override;
    void OnPaint(wxPaintEvent& event);

    zonero::Game& m_game;
    int m_nColourId;

    wxDECLARE_EVENT_TABLE();
};
