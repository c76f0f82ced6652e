#pragma once

#include <cstddef>
#include <vector>

#include <wx/vlbox.h>

#include "model/clue_entry.h"
#include "model/game.h"
#include "model/preferences.h"

// The list of the game's clues beside the board: one row per asked area, drawn as text or
// as the area's label followed by four colour squares. Rows are never selected; a caret
// row with a dotted focus frame shows where the keyboard is, and a new clue becomes it.
class CClueListBox : public wxVListBox, private zonero::GameListener {
public:
    // Drawn as text or squares (with or without colour symbols), and open clues in red or
    // not, as the preferences say.
    CClueListBox(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                 zonero::Game& game, const zonero::Preferences& preferences);
    ~CClueListBox() override;

    std::size_t GetEntryCount() const;  // the hint count
    // Row `index` as it is shown: the clue's text and its unpainted flag.
    ClueEntry GetEntry(std::size_t index) const;

    void SetCaretRow(std::size_t index);  // scrolls that row fully into view
    // The caret row, or -1 when the list has none.
    int GetCaretRow() const { return m_nCaretRow; }

    // The whole paint: the visible rows and, with the focus, the dotted focus frame.
    void Render(wxDC& dc);

    // Draws row `n` into `rect` (the full row rectangle) as a paint would.
    void OnDrawItem(wxDC& dc, const wxRect& rect, size_t n) const override;
    wxCoord OnMeasureItem(size_t n) const override;
    // Draws nothing: the list has no selection to show.
    void OnDrawBackground(wxDC& dc, const wxRect& rect, size_t n) const override;

private:
    void OnGameChanged(zonero::GameChange change, int square) override;
    void OnPaint(wxPaintEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnKeyDown(wxKeyEvent& event);
    void OnFocusChange(wxFocusEvent& event);
    void MoveCaret(int row);
    wxRect FocusFrameRect() const;

    zonero::Game& m_game;
    const zonero::Preferences& m_preferences;
    int m_nCaretRow = -1;
    wxCoord m_nRowHeight = 0;

    wxDECLARE_EVENT_TABLE();
};
