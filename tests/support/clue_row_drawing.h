#pragma once

// A clue list row as the player sees it: drawn as a paint draws it, and the ink of its
// label, which is red while the area has an unpainted square and highlighting is on.
#include <algorithm>
#include <cstddef>
#include <string>

#include <wx/bitmap.h>
#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/image.h>
#include <wx/settings.h>

#include "panel/clue_list.h"

namespace zonero::test {

inline bool IsReddish(const wxColour& c) {
    return c.Red() > 200 && c.Green() < 90 && c.Blue() < 90;
}

inline bool IsDark(const wxColour& c) {
    return c.Red() < 100 && c.Green() < 100 && c.Blue() < 100;
}

// Row `n` drawn as a paint draws it, into an image of the list's width.
inline wxImage DrawClueRow(const ClueList& list, std::size_t n) {
    const int width = list.GetClientSize().x;
    const int height = list.OnMeasureItem(n);
    wxBitmap bitmap(width, height, 24);
    {
        wxMemoryDC dc(bitmap);
        dc.SetBackground(wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW)));
        dc.Clear();
        dc.SetFont(list.GetFont());
        list.OnDrawItem(dc, wxRect(0, 0, width, height), n);
    }
    return bitmap.ConvertToImage();
}

// The width of the area label in graphical mode, where the colour squares begin.
inline int ClueLabelWidth(ClueList& list) {
    wxClientDC dc(&list);
    dc.SetFont(list.GetFont());
    return dc.GetTextExtent("MMMM").x + dc.GetTextExtent("0").x;
}

// The ink of row `n`'s label (in text mode the text's start): "red", "dark", "none", or
// "both". Only the label counts, for a colour square may well be red.
inline std::string ClueRowInk(ClueList& list, std::size_t n) {
    const wxImage row = DrawClueRow(list, n);
    const int labelEnd = std::min(2 + ClueLabelWidth(list), row.GetWidth());
    int red = 0;
    int dark = 0;
    for (int x = 0; x < labelEnd; ++x) {
        for (int y = 0; y < row.GetHeight(); ++y) {
            const wxColour c(row.GetRed(x, y), row.GetGreen(x, y), row.GetBlue(x, y));
            red += IsReddish(c) ? 1 : 0;
            dark += IsDark(c) ? 1 : 0;
        }
    }
    if (red > 0 && dark > 0) {
        return "both";
    }
    return red > 0 ? "red" : dark > 0 ? "dark" : "none";
}

}  // namespace zonero::test
