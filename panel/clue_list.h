#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include <wx/vlbox.h>

#include "accessible/accessible_list.h"
#include "model/game.h"
#include "model/preferences.h"

namespace zonero {

// The list of the game's clues beside the board: one row per asked area, drawn as text or
// as the area's label followed by four colour squares. Rows are never selected; a caret
// row with a dotted focus frame shows where the keyboard is, and a new clue becomes it.
class ClueList : public wxVListBox, private GameListener {
public:
    // Drawn as text or squares (with or without colour symbols), and open clues in red or
    // not, as the preferences say.
    ClueList(wxWindow* parent, const wxRect& place, Game& game, const Preferences& preferences);
    ~ClueList() override;

    // The caret row, or -1 when the list has none.
    int GetCaretRow() const { return m_caretRow; }

    // The whole paint: the visible rows and, with the focus, the dotted focus frame.
    void Render(wxDC& dc);

    // Draws row `n` into `rect` (the full row rectangle) as a paint would.
    void OnDrawItem(wxDC& dc, const wxRect& rect, size_t n) const override;
    wxCoord OnMeasureItem(size_t n) const override;

private:
    void OnGameChanged(GameChange change, int square) override;
    void OnPaint(wxPaintEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnKeyDown(wxKeyEvent& event);
    void OnFocusChange(wxFocusEvent& event);
    void MoveCaret(int row);
    // The list's accessible name and its rows as items, in words.
    void NameRows();
    wxRect FocusFrameRect() const;

    Game& m_game;
    const Preferences& m_preferences;
    int m_caretRow = -1;
    wxCoord m_rowHeight = 0;
    std::optional<AccessibleList> m_rows;  // made once the window is
};

}  // namespace zonero
