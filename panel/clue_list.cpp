#include "panel/clue_list.h"

#include <algorithm>

#include <wx/dcbuffer.h>
#include <wx/dcclient.h>
#include <wx/settings.h>
#include <wx/translation.h>

#include "accessible/accessible_text.h"
#include "accessible/board_speech.h"
#include "drawing/colour_codes.h"
#include "drawing/colour_symbols.h"
#include "drawing/pixel_drawing.h"
#include "panel/geometry/clue_list_geometry.h"
#include "res/resource_ids.h"

namespace zonero {

namespace {
wxColour WindowColour() {
    return wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW);
}

}  // namespace

ClueList::ClueList(wxWindow* parent, const wxRect& place, Game& game,
                   const Preferences& preferences)
    : m_game(game), m_preferences(preferences) {
    // Coloured before it is created: the list box, and every context drawing on it, would
    // otherwise make a native list widget just to learn default colours that this list
    // paints over with its own.
    SetBackgroundColour(WindowColour());
    SetForegroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT));
    Create(parent, res::IDC_CLUE_LIST, place.GetPosition(), place.GetSize(), wxBORDER_SIMPLE);
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, &ClueList::OnPaint, this);
    Bind(wxEVT_LEFT_DOWN, &ClueList::OnLeftDown, this);
    Bind(wxEVT_LEFT_DCLICK, &ClueList::OnLeftDown, this);
    Bind(wxEVT_KEY_DOWN, &ClueList::OnKeyDown, this);
    Bind(wxEVT_SET_FOCUS, &ClueList::OnFocusChange, this);
    Bind(wxEVT_KILL_FOCUS, &ClueList::OnFocusChange, this);

    // Rows are as high as a line of the default GUI font, whatever font draws them.
    wxClientDC dc(this);
    dc.SetFont(wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT));
    const wxFontMetrics metrics = dc.GetFontMetrics();
    m_rowHeight = std::max(metrics.ascent + metrics.descent, 1);
    m_rows.emplace(*this, _("Clues"));
    m_game.AddListener(*this);
    SetItemCount(m_game.Clues().size());
    NameRows();
}

void ClueList::NameRows() {
    // The list draws its rows; its name carries the count and the newest clue in words, and
    // its items each row in words.
    std::vector<wxString> rows;
    for (const Clue& clue : m_game.Clues()) {
        rows.push_back(ClueWords(clue, m_game.HasUnpaintedSquare(clue)));
    }
    wxString name = wxString::Format(_("Clues: %d"), static_cast<int>(rows.size()));
    if (!rows.empty()) {
        name += ", " + rows.back();
    }
    SetAccessibleName(*this, name);
    m_rows->SetRows(rows);
}

ClueList::~ClueList() {
    m_game.RemoveListener(*this);
}

void ClueList::OnGameChanged(GameChange change, int) {
    NameRows();
    switch (change) {
        case GameChange::NewGame:
            // A new game has no clues; a game continued from the last run comes with its
            // own, the caret on the newest as when it was asked.
            m_caretRow = -1;
            SetItemCount(m_game.Clues().size());
            ScrollToRow(0);
            if (!m_game.Clues().empty()) {
                MoveCaret(static_cast<int>(m_game.Clues().size()) - 1);
            }
            // The toolkit's list repaints nothing when its row count changes.
            Refresh();
            return;
        case GameChange::ClueAdded:
            SetSelection(wxNOT_FOUND);
            SetItemCount(m_game.Clues().size());
            MoveCaret(static_cast<int>(m_game.Clues().size()) - 1);
            Refresh();
            return;
        case GameChange::GuessSquare:
            // The red of open clues follows the guess.
            Refresh(false);
            return;
        case GameChange::Submitted:
            return;
    }
}

void ClueList::OnDrawItem(wxDC& dc, const wxRect& rect, size_t n) const {
    if (n >= m_game.Clues().size()) {
        return;
    }
    const Clue& clue = m_game.Clues()[n];
    const wxRect inner = wxRect(rect).Deflate(2);
    const bool red = m_preferences.highlightMode && m_game.HasUnpaintedSquare(clue);
    dc.SetTextForeground(red ? wxColour(255, 0, 0)
                             : wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT));
    dc.SetTextBackground(WindowColour());
    dc.SetBackgroundMode(wxBRUSHSTYLE_SOLID);

    if (m_preferences.textMode) {
        wxDCClipper clip(dc, inner);
        dc.DrawText(ClueText(clue), inner.GetTopLeft());
        return;
    }

    const int labelWidth = dc.GetTextExtent("MMMM").x + dc.GetTextExtent("0").x;
    {
        const wxRect label(inner.x, inner.y, labelWidth, dc.GetCharHeight());
        wxDCClipper clip(dc, label);
        dc.DrawText(wxString::FromAscii(AreaName({clue.column, clue.row}).c_str()),
                    label.GetTopLeft());
    }
    const int side = inner.height;
    for (std::size_t k = 0; k < clue.colours.size(); ++k) {
        const int left = inner.x + labelWidth + static_cast<int>(k) * side;
        const ColourCode code = clue.colours[k];
        DrawOutlinedRect(dc, left, inner.y, left + side, inner.y + side, ColourOfCode(code));
        if (m_preferences.colourSymbols) {
            DrawColourSymbol(dc, left + 1, inner.y + 1, left + side - 1, inner.y + side - 1, code,
                             SymbolInk(ColourOfCode(code)));
        }
    }
}

wxCoord ClueList::OnMeasureItem(size_t) const {
    return m_rowHeight;
}

void ClueList::OnPaint(wxPaintEvent&) {
    wxAutoBufferedPaintDC dc(this);
    Render(dc);
}

void ClueList::Render(wxDC& dc) {
    const wxSize client = GetClientSize();
    FillPixels(dc, 0, 0, client.x, client.y, WindowColour());
    dc.SetFont(GetFont());
    const std::size_t first = GetVisibleRowsBegin();
    const std::size_t end = std::min(GetVisibleRowsEnd(), m_game.Clues().size());
    for (std::size_t row = first; row < end; ++row) {
        const int top = static_cast<int>(row - first) * m_rowHeight;
        OnDrawItem(dc, wxRect(0, top, client.x, m_rowHeight), row);
    }
    if (HasFocus()) {
        const wxRect frame = FocusFrameRect();
        DrawDottedFrame(dc, frame.GetLeft(), frame.GetTop(), frame.GetRight() + 1,
                        frame.GetBottom() + 1,
                        wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT));
    }
}

wxRect ClueList::FocusFrameRect() const {
    // An empty list shows the frame where its first row would be.
    const int row = std::max(m_caretRow, 0);
    const int first = static_cast<int>(GetVisibleRowsBegin());
    return {0, (row - first) * m_rowHeight, GetClientSize().x, m_rowHeight};
}

void ClueList::OnLeftDown(wxMouseEvent& event) {
    SetFocus();
    const int row = VirtualHitTest(event.GetY());
    if (row != wxNOT_FOUND && row < static_cast<int>(m_game.Clues().size())) {
        MoveCaret(row);
    }
}

void ClueList::OnKeyDown(wxKeyEvent& event) {
    const int count = static_cast<int>(m_game.Clues().size());
    const int page = std::max(GetClientSize().y / m_rowHeight, 1);
    int row = m_caretRow;
    switch (event.GetKeyCode()) {
        case WXK_UP:
            --row;
            break;
        case WXK_DOWN:
            ++row;
            break;
        case WXK_PAGEUP:
            row -= page;
            break;
        case WXK_PAGEDOWN:
            row += page;
            break;
        case WXK_HOME:
            row = 0;
            break;
        case WXK_END:
            row = count - 1;
            break;
        default:
            event.Skip();  // Tab and the rest keep their usual meaning
            return;
    }
    if (count > 0) {
        MoveCaret(std::clamp(row, 0, count - 1));
    }
}

void ClueList::OnFocusChange(wxFocusEvent& event) {
    Refresh(false);
    event.Skip();
}

void ClueList::MoveCaret(int row) {
    m_caretRow = row;
    const int first = FirstRowShowing(row, static_cast<int>(GetVisibleRowsBegin()),
                                      GetClientSize().y, m_rowHeight);
    ScrollToRow(static_cast<std::size_t>(first));
    Refresh(false);
}

}  // namespace zonero
