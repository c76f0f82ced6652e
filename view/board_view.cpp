#include "view/board_view.h"

#include <utility>

#include <wx/dcbuffer.h>
#include <wx/settings.h>
#include <wx/toplevel.h>
#include <wx/translation.h>

#include "accessible/board_speech.h"
#include "drawing/pixel_drawing.h"
#include "view/always_on_top.h"
#include "view/board_keys.h"
#include "view/board_painter.h"
#include "view/geometry/guess_painting.h"

namespace zonero {

namespace {
// Long enough to see which area a key asked, short enough not to hold up play.
constexpr int kHintFlashMilliseconds = 300;

}  // namespace

BoardView::BoardView(wxWindow* parent, Game& game, const Preferences& preferences)
    : m_game(game), m_preferences(preferences) {
    // Every paint covers the whole view, so the toolkit never erases it first; a change
    // of size repaints all of it, as the board follows the height.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Create(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize,
           wxBORDER_NONE | wxFULL_REPAINT_ON_RESIZE);
    m_accessible = std::make_unique<AccessibleBoard>(*this);
    // The labels, and with them the board's margins, follow the default GUI font.
    SetOwnFont(wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT));
    SetOwnBackgroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW));
    // A child shown with its frame gets no show event of its own, so the frame's is
    // watched as well.
    if (wxWindow* top = wxGetTopLevelParent(this); top != nullptr && top != this) {
        top->Bind(wxEVT_SHOW, &BoardView::OnShowWindow, this);
    }
    m_hintFlashTimer.SetOwner(this);
    Bind(wxEVT_PAINT, &BoardView::OnPaint, this);
    Bind(wxEVT_SIZE, &BoardView::OnSize, this);
    // One button paints the guess and the other asks hints; which is which is a preference.
    Bind(wxEVT_RIGHT_UP,
         [this](wxMouseEvent& event) { OnButtonUp(event, !m_preferences.swapButtons); });
    Bind(wxEVT_LEFT_DOWN,
         [this](wxMouseEvent& event) { OnButtonDown(event, m_preferences.swapButtons); });
    Bind(wxEVT_LEFT_UP,
         [this](wxMouseEvent& event) { OnButtonUp(event, m_preferences.swapButtons); });
    Bind(wxEVT_MOTION, &BoardView::OnMouseMove, this);
    Bind(wxEVT_RIGHT_DOWN,
         [this](wxMouseEvent& event) { OnButtonDown(event, !m_preferences.swapButtons); });
    Bind(wxEVT_MOUSE_CAPTURE_LOST, &BoardView::OnCaptureLost, this);
    Bind(wxEVT_SHOW, &BoardView::OnShowWindow, this);
    Bind(wxEVT_KEY_DOWN, &BoardView::OnKeyDown, this);
    Bind(wxEVT_TIMER, &BoardView::OnHintFlashTimer, this, m_hintFlashTimer.GetId());
    Bind(wxEVT_SET_FOCUS, &BoardView::OnFocusChanged, this);
    Bind(wxEVT_KILL_FOCUS, &BoardView::OnFocusChanged, this);
    m_game.AddListener(*this);
    UpdateAccessibleNames();
}

BoardView::~BoardView() {
    m_game.RemoveListener(*this);
    if (HasCapture()) {
        ReleaseMouse();
    }
}

bool BoardView::SetFont(const wxFont& font) {
    if (!wxWindow::SetFont(font)) {
        return false;
    }
    m_labelMetrics = MeasureLabelMetrics(GetFont());
    UpdateLayout();
    return true;
}

void BoardView::UpdateLayout() {
    const wxSize client = GetClientSize();
    m_layout = ComputeBoardLayout(client.x, client.y, m_labelMetrics);
    m_accessible->SetLayout(m_layout);
}

void BoardView::UpdateAccessibleNames() {
    for (int column = 0; column < kBoardSide; ++column) {
        for (int row = 0; row < kBoardSide; ++row) {
            m_accessible->SetSquareName({column, row},
                                        SquareDescription(m_game, {column, row}, m_ruledOut));
        }
    }
}

wxString BoardView::Reading(BoardReading reading) const {
    std::vector<wxString> squares;
    switch (reading) {
        case BoardReading::Row:
            for (int column = 0; column < kBoardSide; ++column) {
                squares.push_back(SquareDescription(m_game, {column, m_cursor.row}, m_ruledOut));
            }
            return RowReading(m_cursor.row, squares);
        case BoardReading::Column:
            for (int row = 0; row < kBoardSide; ++row) {
                squares.push_back(SquareDescription(m_game, {m_cursor.column, row}, m_ruledOut));
            }
            return ColumnReading(m_cursor.column, squares);
        case BoardReading::Clues:
            return CluesReading(m_game, m_cursor);
        case BoardReading::Summary:
            return SummaryReading(m_game, m_aidVerdict);
    }
    return {};
}

void BoardView::OnFocusChanged(wxFocusEvent& event) {
    event.Skip();
    if (event.GetEventType() == wxEVT_KILL_FOCUS) {
        m_accessible->SetFocused(false);
        return;
    }
    // The toolkit tells the reader of the board window's own focus after this event; the
    // cell's focus must come last, or the reader rests on the window.
    CallAfter([this] {
        if (HasFocus()) {
            m_accessible->SetFocused(true);
        }
    });
}

void BoardView::Announce(const wxString& text) {
    m_accessible->Announce(text);
}

void BoardView::OnSize(wxSizeEvent& event) {
    UpdateLayout();
    event.Skip();
}

void BoardView::Render(wxDC& dc) {
    dc.SetFont(GetFont());
    const wxSize client = GetClientSize();
    FillPixels(dc, 0, 0, client.x, client.y, wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW));
    const HintArea highlight = m_selecting || m_hintFlashing ? m_selection : HintArea{};
    // Only a submitted board shows anything of the secret; before that the secret may
    // still be in preparation, and painting must never wait for it.
    const bool revealed = m_game.IsSubmitted();
    PaintBoard(dc, m_layout,
               {m_game.Guess(), revealed ? m_game.Secret() : m_game.Guess(), revealed, highlight,
                m_preferences.colourSymbols, m_ruledOut,
                m_cursorShown ? std::optional(m_cursor) : std::nullopt});
}

// Speaks what a move shows only in pictures: a new game, a hint's clue with the hint count,
// and a submission's verdict.
void BoardView::OnGameChanged(GameChange change, int square) {
    switch (change) {
        case GameChange::NewGame:
            MoveCursorTo({}, false);
            UpdateAccessibleNames();
            Repaint(m_layout.board);
            Announce(_("New game"));
            return;
        case GameChange::GuessSquare:
            UpdateAccessibleNames();
            Repaint(GetSquareRect(m_layout, {square / kBoardSide, square % kBoardSide}));
            return;
        case GameChange::Submitted:
            UpdateAccessibleNames();
            Repaint(m_layout.board);
            Announce(SubmissionAnnouncement(m_game));
            return;
        case GameChange::ClueAdded:
            Announce(HintAnnouncement(m_game));
            return;
    }
}

void BoardView::SetRuledOut(const SquareColours& ruledOut) {
    if (ruledOut != m_ruledOut) {
        m_ruledOut = ruledOut;
        UpdateAccessibleNames();
        Repaint(m_layout.board);
    }
}

void BoardView::OnPaint(wxPaintEvent&) {
    wxAutoBufferedPaintDC dc(this);
    Render(dc);
}

void BoardView::OnButtonDown(const wxMouseEvent& event, bool paints) {
    SetFocus();
    const std::optional<BoardSquare> square = SquareAt(m_layout, event.GetX(), event.GetY());
    if (square) {
        MoveCursorTo(*square, false);
    }
    if (m_game.IsSubmitted()) {
        return;
    }
    if (!paints) {
        BeginHintSelection(event.GetX(), event.GetY());
    } else if (square) {
        m_pressedPoint = square;
    }
}

void BoardView::OnButtonUp(const wxMouseEvent& event, bool paints) {
    if (m_game.IsSubmitted()) {
        return;
    }
    if (paints) {
        PaintSquare(event.GetX(), event.GetY());
    } else {
        EndHintSelection();
    }
}

void BoardView::OnMouseMove(wxMouseEvent& event) {
    if (m_game.IsSubmitted()) {
        return;
    }
    if (HasCapture() && m_selecting) {
        TrackHintSelection(event.GetX(), event.GetY());
    } else {
        event.Skip();
    }
}

void BoardView::OnCaptureLost(wxMouseCaptureLostEvent&) {
    // Another window took the pointer: the gesture ends without a clue, and its
    // highlight goes with it.
    m_selecting = false;
    Repaint(HintAreaRect(m_layout, m_selection));
}

void BoardView::OnShowWindow(wxShowEvent& event) {
    event.Skip();
    // The board holds the keyboard from the start, so that no stray Enter or Space
    // reaches "Submit Guess".
    if (event.IsShown()) {
        SetFocus();
    }
    if (m_preferences.alwaysOnTop) {
        ApplyAlwaysOnTop(dynamic_cast<wxTopLevelWindow*>(wxGetTopLevelParent(this)), true);
    }
}

void BoardView::OnKeyDown(wxKeyEvent& event) {
    const BoardKey key = BoardKeyOf(event.GetKeyCode(), event.ControlDown() || event.AltDown());
    switch (key.action) {
        case BoardKeyAction::None:
            event.Skip();
            return;
        case BoardKeyAction::Ignore:
            return;
        case BoardKeyAction::MoveCursor:
            MoveCursorTo(MoveBoardCursor(m_cursor, key), true);
            return;
        case BoardKeyAction::Paint:
        case BoardKeyAction::Step: {
            MoveCursorTo(m_cursor, true);
            const ColourCode now = m_game.Guess()[SquareIndex(m_cursor.column, m_cursor.row)];
            m_game.PaintSquare(
                m_cursor.column, m_cursor.row,
                key.action == BoardKeyAction::Step ? NextColourCode(now) : key.colour);
            // Readers pass over name changes of table cells (they reuse cells in trees), so
            // a painted cursor square is spoken as well.
            if (!m_game.IsSubmitted()) {
                Announce(SquareDescription(m_game, m_cursor, m_ruledOut));
            }
            return;
        }
        case BoardKeyAction::Hint:
            MoveCursorTo(m_cursor, true);
            AskHintByKey();
            return;
        case BoardKeyAction::Read:
            Announce(Reading(key.reading));
            return;
    }
}

void BoardView::MoveCursorTo(BoardSquare square, bool shown) {
    const BoardSquare old = m_cursor;
    const bool wasShown = m_cursorShown;
    m_cursor = square;
    m_cursorShown = shown;
    m_accessible->SetCursor(square);
    if (wasShown) {
        Repaint(GetSquareRect(m_layout, old));
    }
    if (shown) {
        Repaint(GetSquareRect(m_layout, square));
    }
}

void BoardView::Repaint(const PixelRect& pixels) {
    if (pixels.Width() > 0 && pixels.Height() > 0) {
        RefreshRect(ToWxRect(pixels), false);
    }
}

void BoardView::AskHintByKey() {
    // A submitted game takes no hints, and a mouse gesture in progress owns the area.
    if (m_game.IsSubmitted() || m_selecting) {
        return;
    }
    const BoardSquare corner = HintCornerAt(m_cursor);
    SelectArea(corner);
    m_game.AskHint(corner.column, corner.row);
    m_hintFlashing = true;
    m_hintFlashTimer.StartOnce(kHintFlashMilliseconds);
}

void BoardView::OnHintFlashTimer(wxTimerEvent&) {
    m_hintFlashing = false;
    Repaint(HintAreaRect(m_layout, m_selection));
}

void BoardView::BeginHintSelection(int x, int y) {
    if (!SquareAt(m_layout, x, y)) {
        return;
    }
    m_selecting = true;
    SelectArea(SnapToArea(m_layout, x, y));
    if (!HasCapture()) {
        CaptureMouse();
    }
}

void BoardView::TrackHintSelection(int x, int y) {
    if (const HintArea area = SnapToArea(m_layout, x, y); area != m_selection) {
        SelectArea(area);
    }
}

void BoardView::EndHintSelection() {
    if (!HasCapture()) {
        return;
    }
    // After a lost capture the gesture is over: its release asks nothing.
    if (m_selecting && m_selection) {
        m_game.AskHint(m_selection->column, m_selection->row);
    }
    m_selecting = false;
    Repaint(HintAreaRect(m_layout, m_selection));
    ReleaseMouse();
}

void BoardView::PaintSquare(int x, int y) {
    // Before any painting press on the board there is no square to step or copy from.
    const std::optional<BoardSquare> target = SquareAt(m_layout, x, y);
    if (!target || !m_pressedPoint) {
        return;
    }
    m_game.PaintSquare(target->column, target->row,
                       PaintedColour(m_game.Guess(), *target, *m_pressedPoint));
}

void BoardView::SelectArea(const HintArea& area) {
    Repaint(HintAreaRect(m_layout, std::exchange(m_selection, area)));
    Repaint(HintAreaRect(m_layout, area));
}

}  // namespace zonero
