/*
 * Draws one colour's tally: a square swatch as tall as the window, optionally marked with the
 * colour's symbol, followed by the game's count for that colour. As a game listener it updates its
 * accessible name and repaints on a new game or a changed guess square, and it unregisters when
 * destroyed.
 */
#include "panel/colour_tally.h"

#include <wx/dcbuffer.h>
#include <wx/settings.h>

#include "accessible/accessible_text.h"
#include "accessible/board_speech.h"
#include "drawing/colour_codes.h"
#include "drawing/colour_symbols.h"
#include "drawing/pixel_drawing.h"

namespace zonero {

ColourTally::ColourTally(wxWindow* parent, wxWindowID id, ColourCode code, const wxRect& place,
                         Game& game, const Preferences& preferences)
    : m_game(game), m_preferences(preferences), m_code(code) {
    // The paint covers every pixel, so the background is never erased first.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Create(parent, id, place.GetPosition(), place.GetSize(), wxBORDER_NONE);
    Bind(wxEVT_PAINT, &ColourTally::OnPaint, this);
    // Paired with RemoveListener in the destructor, so the game stops notifying this window before
    // it goes away.
    m_game.AddListener(*this);
    SetAccessibleName(*this, TallyName(m_code, GetCount()));
}

ColourTally::~ColourTally() {
    m_game.RemoveListener(*this);
}

void ColourTally::OnGameChanged(GameChange change, int) {
    // Other changes, such as ClueAdded or Submitted, neither rename nor repaint the tally.
    if (change == GameChange::NewGame || change == GameChange::GuessSquare) {
        SetAccessibleName(*this, TallyName(m_code, GetCount()));
        Refresh();
    }
}

void ColourTally::Render(wxDC& dc) {
    const wxSize client = GetClientSize();
    const int height = client.y;
    FillPixels(dc, 0, 0, client.x, height, wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE));
    const wxColour colour = ColourOfCode(m_code);
    // The swatch is a square as wide as the client is high, so a 40x12 client gets a 12x12 swatch
    // and 28 pixels for the count.
    DrawOutlinedRect(dc, 0, 0, height, height, colour);
    if (m_preferences.colourSymbols) {
        // Inset by one pixel so the symbol stays inside the outline.
        DrawColourSymbol(dc, 1, 1, height - 1, height - 1, m_code, SymbolInk(colour));
    }

    // The count sits one pixel above the client area, left and top aligned, clipped.
    const wxRect text(height, -1, client.x - height, height + 1);
    // The clip keeps the text inside rows 0 to height - 1, even though the text rectangle starts
    // at y = -1.
    wxDCClipper clip(dc, wxRect(height, 0, text.width, height));
    dc.SetFont(wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT));
    dc.SetTextForeground(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNTEXT));
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    dc.DrawText(wxString::Format(" %d", GetCount()), text.GetTopLeft());
}

void ColourTally::OnPaint(wxPaintEvent&) {
    wxAutoBufferedPaintDC dc(this);
    Render(dc);
}

}  // namespace zonero
