/*
 * A self-painted bar chart where the index into the stored vector is the hint count and the value
 * is the number of games won with it. SetCounts replaces the counts and asks for a repaint.
 * OnPaint draws bars from the first nonzero count to the last entry, scaled to the largest count,
 * with each count above its bar and the hint numbers below the axis.
 */
#include "dialogs/won_games_chart.h"

#include <algorithm>
#include <utility>

#include <wx/dcbuffer.h>
#include <wx/settings.h>
#include <wx/translation.h>

namespace zonero {

WonGamesChart::WonGamesChart(wxWindow* parent)
    : wxWindow(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxFULL_REPAINT_ON_RESIZE) {
    // With the auto-buffered DC in OnPaint, the handler paints the whole background itself, so
    // nothing is erased first. The full-repaint style redraws everything on resize, since every
    // slot width depends on the size.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    SetMinSize(FromDIP(wxSize(380, 150)));
    Bind(wxEVT_PAINT, &WonGamesChart::OnPaint, this);
}

void WonGamesChart::SetCounts(std::vector<int> wonByHints) {
    m_wonByHints = std::move(wonByHints);
    Refresh();
}

void WonGamesChart::OnPaint(wxPaintEvent&) {
    wxAutoBufferedPaintDC dc(this);
    const wxColour back = wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW);
    const wxColour text = wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT);
    const wxColour bar = wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT);
    dc.SetBackground(wxBrush(back));
    dc.Clear();
    dc.SetFont(GetFont());
    dc.SetTextForeground(text);
    const wxSize size = GetClientSize();
    const int margin = FromDIP(6);
    const int lineHeight = dc.GetCharHeight();

    // The bars run from the fewest hints of a won game to the most.
    const auto first =
        std::find_if(m_wonByHints.begin(), m_wonByHints.end(), [](int count) { return count > 0; });
    // An empty vector or one of all zeros shows a centred message instead of bars.
    if (first == m_wonByHints.end()) {
        const wxString none = _("No game won yet");
        const wxSize extent = dc.GetTextExtent(none);
        dc.DrawText(none, (size.x - extent.x) / 2, (size.y - extent.y) / 2);
        return;
    }
    const int low = static_cast<int>(first - m_wonByHints.begin());
    // The last entry closes the range even when it is zero, so trailing zeros still take slots.
    const int high = static_cast<int>(m_wonByHints.size()) - 1;
    // At least 1 here, since one count is positive, so the bar heights never divide by zero.
    const int most = *std::max_element(m_wonByHints.begin(), m_wonByHints.end());
    const int slots = high - low + 1;
    const int left = margin;
    const int bottom = size.y - margin - lineHeight;  // the hint counts go below
    const int top = margin + lineHeight;              // the largest count goes above its bar
    // A client width of 392 with a 6-pixel margin and 10 slots gives 38-pixel slots, 28-pixel bars
    // and 5 pixels on each side of a bar.
    const int slot = std::max(1, (size.x - 2 * margin) / slots);
    const int barWidth = std::max(1, slot * 3 / 4);

    dc.SetPen(wxPen(text, FromDIP(1)));
    dc.DrawLine(left, bottom, left + slot * slots, bottom);
    for (int h = low; h <= high; ++h) {
        const int count = m_wonByHints[static_cast<std::size_t>(h)];
        const int x = left + (h - low) * slot + (slot - barWidth) / 2;
        // Scaled to the tallest bar: a count of 3 against most 6 and 100 pixels of room gives 50.
        const int height = count * (bottom - top) / most;
        if (count > 0) {
            dc.SetPen(*wxTRANSPARENT_PEN);
            dc.SetBrush(wxBrush(bar));
            dc.DrawRectangle(x, bottom - height, barWidth, height);
            const wxString label = wxString::Format("%d", count);
            dc.DrawText(label, x + (barWidth - dc.GetTextExtent(label).x) / 2,
                        bottom - height - lineHeight);
        }
        // Every hint count when they fit, else every fifth.
        const wxString hints = wxString::Format("%d", h);
        // A hint number is drawn under every slot wide enough for two digits plus 2 pixels;
        // narrower slots get one only at multiples of 5.
        if (slot >= dc.GetTextExtent("00").x + FromDIP(2) || h % 5 == 0) {
            dc.DrawText(hints, x + (barWidth - dc.GetTextExtent(hints).x) / 2, bottom + 1);
        }
    }
}

}  // namespace zonero
