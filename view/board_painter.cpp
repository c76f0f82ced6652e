#include "view/board_painter.h"

#include <wx/brush.h>
#include <wx/pen.h>
#include <wx/settings.h>

#include "panel/colour_codes.h"
#include "panel/pixel_drawing.h"
#include "view/guess_painting.h"

namespace {

// Maps each colour as painted; the highlight paints the same picture with every colour
// inverted, which is the exact inversion of the pixels (also of blended edge pixels).
using Tone = wxColour (*)(const wxColour&);

wxColour Plain(const wxColour& colour) {
    return colour;
}

PixelRect Shrunk(PixelRect r, int by) {
    return {r.left + by, r.top + by, r.right - by, r.bottom - by};
}

void DrawBevel(wxDC& dc, const PixelRect& r, const wxColour& light, const wxColour& dark) {
    DrawPixelLine(dc, r.left, r.bottom, r.left, r.top, light);
    DrawPixelLine(dc, r.left, r.top, r.right, r.top, light);
    DrawPixelLine(dc, r.left, r.bottom, r.right, r.bottom, dark);
    DrawPixelLine(dc, r.right, r.bottom, r.right, r.top, dark);
}

void PaintSquare(wxDC& dc, PixelRect r, ColourCode guess, ColourCode secret, bool revealed,
                 Tone tone) {
    const wxColour light = tone(*wxWHITE);
    const wxColour dark = tone(*wxBLACK);
    DrawBevel(dc, r, light, dark);
    r = Shrunk(r, 1);
    DrawBevel(dc, r, light, dark);
    r.left += 1;
    r.top += 1;
    FillPixels(dc, r.left, r.top, r.right, r.bottom, tone(kUnpaintedGrey));
    r = Shrunk(r, 2);
    if (IsColourCode(guess)) {
        FillPixels(dc, r.left, r.top, r.right, r.bottom, tone(ColourOfCode(guess)));
    }
    if (revealed && secret != guess && r.right > r.left && r.bottom > r.top) {
        dc.SetPen(wxPen(dark, 1));
        dc.SetBrush(wxBrush(tone(ColourOfCode(secret))));
        dc.DrawEllipse(r.left, r.top, r.Width(), r.Height());
    }
}

void PaintSquares(wxDC& dc, const BoardLayout& layout, const BoardPicture& picture, Tone tone) {
    for (int i = 0; i < kBoardSide; ++i) {
        for (int j = 0; j < kBoardSide; ++j) {
            const std::size_t k = SquareIndex(i, j);
            PaintSquare(dc, GetSquareRect(layout, i, j), picture.guess[k], picture.secret[k],
                        picture.revealed, tone);
        }
    }
}

}  // namespace

void PaintBoard(wxDC& dc, const BoardLayout& layout, const BoardPicture& picture) {
    if (layout.squareSize <= 0) {
        return;
    }
    PaintSquares(dc, layout, picture, Plain);
    if (picture.highlight.IsNone()) {
        return;
    }
    const PixelRect block = HintAreaRect(layout, picture.highlight);
    wxDCClipper clip(dc, wxRect(block.left, block.top, block.Width(), block.Height()));
    FillPixels(dc, block.left, block.top, block.right, block.bottom,
               InvertColour(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW)));
    PaintSquares(dc, layout, picture, InvertColour);
}

void PaintLabels(wxDC& dc, const BoardLayout& layout) {
    if (layout.squareSize <= 0) {
        return;
    }
    const int s = layout.squareSize;
    const PixelRect& board = layout.board;
    const PixelRect& client = layout.client;
    dc.SetTextForeground(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT));
    dc.SetTextBackground(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW));
    dc.SetBackgroundMode(wxBRUSHSTYLE_SOLID);
    for (int i = 0; i < kBoardSide; ++i) {
        const wxRect cell(board.left + i * s, client.top, s, board.top - client.top);
        dc.DrawLabel(wxString(static_cast<char>('A' + i)), cell, wxALIGN_CENTRE);
    }
    for (int j = 0; j < kBoardSide; ++j) {
        const wxRect cell(layout.rowLabelLeft, board.top + j * s, board.left - layout.rowLabelLeft,
                          s);
        dc.DrawLabel(wxString(static_cast<char>('1' + j)), cell, wxALIGN_CENTRE);
    }
}
