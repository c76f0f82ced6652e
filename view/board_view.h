#pragma once

#include <memory>
#include <optional>

#include <wx/timer.h>
#include <wx/window.h>

#include "model/game.h"
#include "model/preferences.h"
#include "model/solver/solver.h"
#include "view/accessible_board.h"
#include "view/board_keys.h"
#include "view/geometry/board_layout.h"
#include "view/geometry/hint_area.h"
#include "view/label_metrics.h"

namespace zonero {

// The board: the guess with its bevelled squares, the labels A..H and 1..8, the discs of
// a submitted game; asks hints with one mouse button and paints the guess with the other
// (or with keys). It draws from the game and changes it only through its moves; it keeps
// nothing of the game but the state of a gesture. Which button does what, and whether the
// window stays on top, come from the preferences.
class BoardView : public wxWindow, private GameListener {
public:
    BoardView(wxWindow* parent, Game& game, const Preferences& preferences);
    ~BoardView() override;

    void Render(wxDC& dc);  // the whole paint, background included
    // The label font also sets the board's margins, so a new one lays the board out anew.
    bool SetFont(const wxFont& font) override;

    // Geometry at the current size and font; an empty board before the view has a size.
    const BoardLayout& GetLayout() const { return m_layout; }
    const LabelMetrics& GetLabelMetrics() const { return m_labelMetrics; }

    // The colours the clues rule out per square, from the last answer of the aid; a
    // painted square in one of them is marked. All clear while the aid is off.
    void SetRuledOut(const SquareColours& ruledOut);

    // Speaks a result that is only drawn, such as a hint's clue.
    void Announce(const wxString& text);
    // The deduction aid's last verdict, for the summary key and the status bar; empty
    // while there is none.
    void SetAidVerdict(const wxString& verdict) { m_aidVerdict = verdict; }
    const wxString& AidVerdict() const { return m_aidVerdict; }

private:
    // What a reading key speaks now.
    wxString Reading(BoardReading reading) const;
    void OnPaint(wxPaintEvent& event);
    void OnSize(wxSizeEvent& event);
    void OnButtonDown(const wxMouseEvent& event, bool paints);
    void OnButtonUp(const wxMouseEvent& event, bool paints);
    void OnMouseMove(wxMouseEvent& event);
    void OnCaptureLost(wxMouseCaptureLostEvent& event);
    void OnShowWindow(wxShowEvent& event);
    void OnKeyDown(wxKeyEvent& event);
    void OnHintFlashTimer(wxTimerEvent& event);
    void OnGameChanged(GameChange change, int square) override;
    void OnFocusChanged(wxFocusEvent& event);
    // The accessible cells' names from the game and the aid's marks.
    void UpdateAccessibleNames();

    void BeginHintSelection(int x, int y);
    void TrackHintSelection(int x, int y);
    void EndHintSelection();
    void PaintSquare(int x, int y);
    void AskHintByKey();
    void MoveCursorTo(BoardSquare square, bool shown);
    // Repaints a square, an area or the board; the paint draws the highlight and the
    // cursor anew. Nothing for an empty rectangle: no board, no area.
    void Repaint(const PixelRect& pixels);
    void UpdateLayout();
    // The highlight moves to `area` (shown while a gesture or a key's flash lasts).
    void SelectArea(const HintArea& area);

    Game& m_game;
    HintArea m_selection;
    BoardLayout m_layout;  // S = 0 until the view has a size: nothing is on the board
    const Preferences& m_preferences;
    std::optional<BoardSquare> m_pressedPoint;  // none before the first painting press
    bool m_selecting = false;                   // a hint gesture holds the capture
    // The keyboard's square, and whether it is drawn (only once a key has moved it, until
    // the mouse is used again).
    BoardSquare m_cursor;
    bool m_cursorShown = false;
    // A hint asked by key shows its area for a moment, as a mouse press would.
    wxTimer m_hintFlashTimer;
    bool m_hintFlashing = false;
    // Measuring the widest character takes a text extent per character: done once per
    // label font rather than at every paint.
    LabelMetrics m_labelMetrics;
    SquareColours m_ruledOut{};
    std::unique_ptr<AccessibleBoard> m_accessible;
    wxString m_aidVerdict;
};

}  // namespace zonero
