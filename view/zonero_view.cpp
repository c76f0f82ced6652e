/*
 * Board view window that draws the guess and secret boards and turns mouse gestures into painting
 * and hint clues. One button presses and paints a square, the other drags a 2x2 hint selection
 * under mouse capture; m_bSwapButtons decides which is which, and a revealed board ignores both.
 * Painting updates the colour tallies and clue flags, and ending a selection merges a clue into
 * the list. Sibling panels are found by ID under the parent window, and the two preferences are
 * read from the profile on construction and written back on destruction.
 */
#include "view/zonero_view.h"

#include <wx/dcbuffer.h>
#include <wx/settings.h>
#include <wx/toplevel.h>

#include "panel/clue_list_box.h"
#include "panel/colour_tally.h"
#include "panel/pixel_drawing.h"
#include "res/resource_ids.h"
#include "store/settings_store.h"
#include "view/always_on_top.h"
#include "view/board_painter.h"
#include "view/clue_building.h"
#include "view/clue_merge.h"
#include "view/guess_painting.h"

// clang-format off
wxBEGIN_EVENT_TABLE(CZoneroView, wxWindow)
    EVT_PAINT(CZoneroView::OnPaint)
    EVT_RIGHT_UP(CZoneroView::OnRButtonUp)
    EVT_LEFT_DOWN(CZoneroView::OnLButtonDown)
    EVT_LEFT_UP(CZoneroView::OnLButtonUp)
    EVT_MOTION(CZoneroView::OnMouseMove)
    EVT_RIGHT_DOWN(CZoneroView::OnRButtonDown)
    EVT_MOUSE_CAPTURE_LOST(CZoneroView::OnCaptureLost)
    EVT_SHOW(CZoneroView::OnShowWindow)
wxEND_EVENT_TABLE()
    // clang-format on

    namespace {
    // Profile section that holds both SwapButtons and AlwaysOnTop.
    constexpr const char* kSection = "Settings";

    // wx rectangles take a size, so the right and bottom edges become width and height.
    wxRect ToWxRect(const PixelRect& r) {
        return {r.left, r.top, r.Width(), r.Height()};
    }

}  // namespace

// Both flags are 0 when the profile has no entry for them.
CZoneroView::CZoneroView(wxWindow* parent, CZoneroDoc& doc)
    : m_doc(doc),
      m_bAlwaysOnTop(Profile().GetProfileInt(kSection, "AlwaysOnTop", 0)),
      m_bSwapButtons(Profile().GetProfileInt(kSection, "SwapButtons", 0)) {
    // Every paint covers the whole view, so the toolkit never erases it first; a change
    // of size repaints all of it, as the board follows the height.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Create(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize,
           wxBORDER_NONE | wxFULL_REPAINT_ON_RESIZE);
    SetOwnFont(LabelFont());
    SetOwnBackgroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW));
    // A child shown with its frame gets no show event of its own, so the frame's is
    // watched as well.
    if (wxWindow* top = wxGetTopLevelParent(this); top != nullptr && top != this) {
        top->Bind(wxEVT_SHOW, &CZoneroView::OnShowWindow, this);
    }
}

CZoneroView::~CZoneroView() {
    // Gives up a capture left over from an unfinished gesture before the window goes.
    if (HasCapture()) {
        ReleaseMouse();
    }
    Profile().WriteProfileInt(kSection, "SwapButtons", m_bSwapButtons);
    Profile().WriteProfileInt(kSection, "AlwaysOnTop", m_bAlwaysOnTop);
}

void CZoneroView::Render(wxDC& dc) {
    dc.SetFont(GetFont());
    // Label metrics are measured again only when none exist yet or the font has changed; the
    // layout is recomputed on every paint because the client size may have changed.
    if (!m_metricsFont.IsOk() || m_metricsFont != GetFont()) {
        m_metricsFont = GetFont();
        m_labelMetrics = MeasureLabelMetrics(dc);
    }
    const wxSize client = GetClientSize();
    m_layout = ComputeBoardLayout(client.x, client.y, m_labelMetrics.lineHeight,
                                  m_labelMetrics.widestChar);

    // The whole client is filled first, which the paint background style set in the constructor
    // relies on.
    FillPixels(dc, 0, 0, client.x, client.y, wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW));
    // The highlight is drawn only while a selection gesture runs, so an m_rcSelection left after
    // release paints nothing.
    const HintArea highlight = m_bSelecting ? m_rcSelection : HintArea{};
    PaintBoard(dc, m_layout,
               {m_doc.m_guessBoard, m_doc.m_secretBoard, m_bRevealed != 0, highlight});
    PaintLabels(dc, m_layout);
}

void CZoneroView::SetRevealed(bool revealed) {
    m_bRevealed = revealed ? 1 : 0;
    // Only the board's pixels are invalidated, and false leaves the background unerased.
    RefreshRect(ToWxRect(m_layout.board), false);
}

void CZoneroView::OnNewGame() {
    if (CClueListBox* list = FindClueList()) {
        list->RemoveAllEntries();
    }
    SetRevealed(false);
    // Tallies are looked up for codes 1 to kColourCount; unpainted has none.
    for (ColourCode code = 1; code <= kColourCount; ++code) {
        if (CColourTally* tally = FindTally(code)) {
            tally->Reset();
        }
    }
    m_doc.OnNewDocument();
}

void CZoneroView::OnPaint(wxPaintEvent&) {
    wxAutoBufferedPaintDC dc(this);
    Render(dc);
}

void CZoneroView::OnLButtonDown(wxMouseEvent& event) {
    // A revealed board takes no input; the same check opens each button and move handler below.
    if (m_bRevealed != 0) {
        return;
    }
    if (m_bSwapButtons != 0) {
        PressSquare(event.GetX(), event.GetY());
    } else {
        BeginHintSelection(event.GetX(), event.GetY());
    }
}

void CZoneroView::OnLButtonUp(wxMouseEvent& event) {
    if (m_bRevealed != 0) {
        return;
    }
    if (m_bSwapButtons != 0) {
        PaintSquare(event.GetX(), event.GetY());
    } else {
        EndHintSelection();
    }
}

void CZoneroView::OnRButtonDown(wxMouseEvent& event) {
    if (m_bRevealed != 0) {
        return;
    }
    if (m_bSwapButtons != 0) {
        BeginHintSelection(event.GetX(), event.GetY());
    } else {
        PressSquare(event.GetX(), event.GetY());
    }
}

void CZoneroView::OnRButtonUp(wxMouseEvent& event) {
    if (m_bRevealed != 0) {
        return;
    }
    if (m_bSwapButtons != 0) {
        EndHintSelection();
    } else {
        PaintSquare(event.GetX(), event.GetY());
    }
}

void CZoneroView::OnMouseMove(wxMouseEvent& event) {
    if (m_bRevealed != 0) {
        return;
    }
    // Moves are tracked only while this window holds the capture for a hint drag; any other move
    // is passed on.
    if (HasCapture() && m_bSelecting) {
        TrackHintSelection(event.GetX(), event.GetY());
    } else {
        event.Skip();
    }
}

void CZoneroView::OnCaptureLost(wxMouseCaptureLostEvent&) {
    // Another window took the pointer: the gesture ends without a clue, and its
    // highlight goes with it.
    m_bSelecting = false;
    // Invalidating the area repaints it without the highlight, because m_bSelecting is now false.
    InvertArea(m_rcSelection);
}

void CZoneroView::OnShowWindow(wxShowEvent& event) {
    event.Skip();
    // Applied again on every show of the view or its frame while the setting is on.
    if (m_bAlwaysOnTop != 0) {
        ApplyAlwaysOnTop(dynamic_cast<wxTopLevelWindow*>(wxGetTopLevelParent(this)), true);
    }
}

void CZoneroView::BeginHintSelection(int x, int y) {
    if (!IsOnBoard(m_layout, x, y)) {
        return;
    }
    const HintArea old = m_rcSelection;
    const bool wasSelecting = m_bSelecting;
    m_rcSelection = SnapToArea(m_layout, x, y);
    m_bSelecting = true;
    // A second press during a live selection first repaints the old area so it loses its
    // highlight.
    if (wasSelecting) {
        InvertArea(old);
    }
    InvertArea(m_rcSelection);
    // The capture keeps move and release events arriving when the pointer leaves the view.
    if (!HasCapture()) {
        CaptureMouse();
    }
}

void CZoneroView::TrackHintSelection(int x, int y) {
    const HintArea old = m_rcSelection;
    m_rcSelection = SnapToArea(m_layout, x, y);
    // Repaints only when the snap lands on a different area: the old one loses the highlight and
    // the new one gains it.
    if (m_rcSelection != old) {
        InvertArea(old);
        InvertArea(m_rcSelection);
    }
}

void CZoneroView::EndHintSelection() {
    // A press off the board never captured the mouse, so its release also ends here.
    if (!HasCapture()) {
        return;
    }
    // After a lost capture the gesture is over: its release asks nothing.
    if (m_bSelecting && !m_rcSelection.IsNone()) {
        AddClue();
    }
    // Cleared before the invalidate, so the repaint drops the highlight.
    m_bSelecting = false;
    InvertArea(m_rcSelection);
    ReleaseMouse();
}

void CZoneroView::PressSquare(int x, int y) {
    if (IsOnBoard(m_layout, x, y)) {
        // A press off the board keeps the earlier pressed square, if any.
        m_ptPressed = SquareFromPoint(m_layout, x, y);
    }
}

void CZoneroView::PaintSquare(int x, int y) {
    // Before any painting press on the board there is no square to step or copy from.
    if (!IsOnBoard(m_layout, x, y) || !m_ptPressed) {
        return;
    }
    const BoardSquare target = SquareFromPoint(m_layout, x, y);
    const SquareChange change = PaintGuessSquare(m_doc.m_guessBoard, target, *m_ptPressed);
    // Only real colours are counted, so unpainted skips the tallies; repainting a square with its
    // own code decrements and then increments the same tally.
    if (IsColourCode(change.before)) {
        if (CColourTally* tally = FindTally(change.before)) {
            tally->Decrement();
        }
    }
    if (IsColourCode(change.after)) {
        if (CColourTally* tally = FindTally(change.after)) {
            tally->Increment();
        }
    }
    // Only the target square is redrawn, and then the clue flags are checked again against the
    // changed guess.
    RefreshRect(ToWxRect(GetSquareRect(m_layout, target.column, target.row)));
    RefreshClueFlags();
}

void CZoneroView::AddClue() {
    if (CClueListBox* list = FindClueList()) {
        // The clue is built from both boards at the selected area's top-left square and merged
        // into the list.
        MergeClue(*list, BuildClueEntry(m_doc.m_secretBoard, m_doc.m_guessBoard, m_rcSelection.left,
                                        m_rcSelection.top));
    }
}

void CZoneroView::RefreshClueFlags() {
    if (CClueListBox* list = FindClueList()) {
        ::RefreshClueFlags(*list, m_doc.m_guessBoard);
        list->Refresh(false);
    }
}

void CZoneroView::InvertArea(const HintArea& area) {
    if (!area.IsNone()) {
        // The area is only invalidated; Render decides from m_bSelecting whether it shows
        // highlighted.
        RefreshRect(ToWxRect(HintAreaRect(m_layout, area)), false);
    }
}

CClueListBox* CZoneroView::FindClueList() const {
    return dynamic_cast<CClueListBox*>(FindWindowById(res::IDC_CLUE_LIST, GetParent()));
}

CColourTally* CZoneroView::FindTally(ColourCode code) const {
    // Tally IDs run consecutively from IDC_TALLY_RED, so code 1 maps to IDC_TALLY_RED and code n
    // to the ID n-1 past it.
    return dynamic_cast<CColourTally*>(FindWindowById(res::IDC_TALLY_RED - 1 + code, GetParent()));
}
