#include "view/board_painter.h"

#include <algorithm>

#include <wx/brush.h>
#include <wx/pen.h>
#include <wx/settings.h>

#include "drawing/colour_codes.h"
#include "drawing/pixel_drawing.h"
#include "model/clue_verdict.h"
#include "view/geometry/guess_painting.h"

namespace zonero {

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

// Inside the two bevels and the grey rim: where a painted square shows its colour.
PixelRect ColourArea(const PixelRect& square) {
    return {square.left + 4, square.top + 4, square.right - 3, square.bottom - 3};
}

// A frame `width` pixels wide along the inside of `r`.
void FillFrame(wxDC& dc, const PixelRect& r, int width, const wxColour& colour) {
    FillPixels(dc, r.left, r.top, r.right, r.top + width, colour);
    FillPixels(dc, r.left, r.bottom - width, r.right, r.bottom, colour);
    FillPixels(dc, r.left, r.top + width, r.left + width, r.bottom - width, colour);
    FillPixels(dc, r.right - width, r.top + width, r.right, r.bottom - width, colour);
}

void DrawBevel(wxDC& dc, const PixelRect& r, const wxColour& light, const wxColour& dark) {
    DrawPixelLine(dc, r.left, r.bottom, r.left, r.top, light);
    DrawPixelLine(dc, r.left, r.top, r.right, r.top, light);
    DrawPixelLine(dc, r.left, r.bottom, r.right, r.bottom, dark);
    DrawPixelLine(dc, r.right, r.bottom, r.right, r.top, dark);
}

// The cross on a painted square whose colour no board allows: black, or white on blue,
// whichever stands out more against the square's colour (WCAG's contrast ratio; the
// colours' channels are 0 or 255, so no gamma is involved). Not a disc, which means
// "revealed"; drawn as steps of filled squares to be exact with antialiasing on.
void PaintRuledOutMark(wxDC& dc, const PixelRect& area, const wxColour& square, Tone tone) {
    const double luminance =
        (0.2126 * square.Red() + 0.7152 * square.Green() + 0.0722 * square.Blue()) / 255.0;
    const bool black = (luminance + 0.05) / 0.05 >= 1.05 / (luminance + 0.05);
    const wxColour mark = tone(black ? *wxBLACK : *wxWHITE);
    const int side = std::min(area.Width(), area.Height()) / 2;
    const int thickness = std::max(1, side / 8);
    if (side < 3) {
        return;
    }
    const int left = area.left + (area.Width() - side) / 2;
    const int top = area.top + (area.Height() - side) / 2;
    for (int step = 0; step + thickness <= side; ++step) {
        const int down = top + step;
        const int up = top + side - thickness - step;
        FillPixels(dc, left + step, down, left + step + thickness, down + thickness, mark);
        FillPixels(dc, left + step, up, left + step + thickness, up + thickness, mark);
    }
}

void PaintSquare(wxDC& dc, PixelRect r, ColourCode guess, ColourCode secret, bool revealed,
                 bool ruledOut, Tone tone) {
    const PixelRect colourArea = ColourArea(r);
    const wxColour light = tone(*wxWHITE);
    const wxColour dark = tone(*wxBLACK);
    DrawBevel(dc, r, light, dark);
    r = Shrunk(r, 1);
    DrawBevel(dc, r, light, dark);
    r.left += 1;
    r.top += 1;
    FillPixels(dc, r.left, r.top, r.right, r.bottom, tone(kUnpaintedGrey));
    r = colourArea;
    if (IsColourCode(guess)) {
        FillPixels(dc, r.left, r.top, r.right, r.bottom, tone(ColourOfCode(guess)));
        if (ruledOut && !revealed) {
            PaintRuledOutMark(dc, r, ColourOfCode(guess), tone);
        }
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
                        picture.revealed, IsRuledOut(picture.ruledOut, k, picture.guess[k]), tone);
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

void PaintBoardCursor(wxDC& dc, const BoardLayout& layout, BoardSquare square) {
    if (layout.squareSize <= 0) {
        return;
    }
    // Black outside and white inside: one of the two stands out on every square colour,
    // the grey of an unpainted square included.
    const PixelRect area = ColourArea(GetSquareRect(layout, square.column, square.row));
    if (area.Width() < 6 || area.Height() < 6) {
        return;
    }
    FillFrame(dc, area, 2, *wxBLACK);
    FillFrame(dc, Shrunk(area, 2), 1, *wxWHITE);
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

}  // namespace zonero
