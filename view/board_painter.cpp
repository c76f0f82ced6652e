#include "view/board_painter.h"

#include <algorithm>

#include <wx/brush.h>
#include <wx/pen.h>
#include <wx/settings.h>

#include "drawing/colour_codes.h"
#include "drawing/colour_symbols.h"
#include "drawing/pixel_drawing.h"
#include "model/solver/solver.h"
#include "view/geometry/guess_painting.h"

namespace zonero {

namespace {

// Maps each colour as painted; the highlight paints the same picture with every colour
// inverted, which is the exact inversion of the pixels (also of blended edge pixels).
using Tone = wxColour (*)(const wxColour&);

wxColour Plain(const wxColour& colour) {
    return colour;
}

wxColour InvertColour(const wxColour& colour) {
    return {static_cast<unsigned char>(255 - colour.Red()),
            static_cast<unsigned char>(255 - colour.Green()),
            static_cast<unsigned char>(255 - colour.Blue())};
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

// Light along the left and top edges, dark along the bottom and right ones; the corner
// pixels at the bottom left and the top right stay as they were.
void DrawBevel(wxDC& dc, const PixelRect& r, const wxColour& light, const wxColour& dark) {
    FillPixels(dc, r.left, r.top + 1, r.left + 1, r.bottom + 1, light);
    FillPixels(dc, r.left, r.top, r.right, r.top + 1, light);
    FillPixels(dc, r.left, r.bottom, r.right, r.bottom + 1, dark);
    FillPixels(dc, r.right, r.top + 1, r.right + 1, r.bottom + 1, dark);
}

// A symbol names the colour it stands on: on a wrong square's disc, the disc's.
void PaintSymbol(wxDC& dc, const PixelRect& r, ColourCode code, Tone tone) {
    DrawColourSymbol(dc, r.left, r.top, r.right, r.bottom, code,
                     tone(SymbolInk(ColourOfCode(code))));
}

// The mark on a painted square whose colour no board allows, in the ink that stands out
// on that colour; never a disc, which means "revealed". A cross in the middle, drawn as
// steps of filled squares to be exact with antialiasing on; beside a colour symbol (blue's
// is a cross too) a block in the top right corner instead.
void PaintRuledOutMark(wxDC& dc, const PixelRect& area, ColourCode code, bool besideSymbol,
                       Tone tone) {
    const wxColour mark = tone(SymbolInk(ColourOfCode(code)));
    const int side = std::min(area.Width(), area.Height()) / 2;
    if (side < 3) {
        return;
    }
    if (besideSymbol) {
        const int block = std::max(2, side / 3);
        FillPixels(dc, area.right - 1 - block, area.top + 1, area.right - 1, area.top + 1 + block,
                   mark);
        return;
    }
    const int thickness = std::max(1, side / 8);
    const int left = area.left + (area.Width() - side) / 2;
    const int top = area.top + (area.Height() - side) / 2;
    for (int step = 0; step + thickness <= side; ++step) {
        const int down = top + step;
        const int up = top + side - thickness - step;
        FillPixels(dc, left + step, down, left + step + thickness, down + thickness, mark);
        FillPixels(dc, left + step, up, left + step + thickness, up + thickness, mark);
    }
}

void PaintSquare(wxDC& dc, PixelRect r, std::size_t k, const BoardPicture& picture, Tone tone) {
    const ColourCode guess = picture.guess[k];
    const ColourCode secret = picture.secret[k];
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
    const bool disc = picture.revealed && secret != guess && r.right > r.left && r.bottom > r.top;
    if (IsColourCode(guess)) {
        FillPixels(dc, r.left, r.top, r.right, r.bottom, tone(ColourOfCode(guess)));
        if (picture.colourSymbols && !disc) {
            PaintSymbol(dc, r, guess, tone);
        }
        if (!picture.revealed && IsRuledOut(picture.ruledOut, k, guess)) {
            PaintRuledOutMark(dc, r, guess, picture.colourSymbols, tone);
        }
    }
    if (disc) {
        dc.SetPen(wxPen(dark, 1));
        dc.SetBrush(wxBrush(tone(ColourOfCode(secret))));
        dc.DrawEllipse(r.left, r.top, r.Width(), r.Height());
        if (picture.colourSymbols) {
            PaintSymbol(dc, r, secret, tone);
        }
    }
}

void PaintSquares(wxDC& dc, const BoardLayout& layout, const BoardPicture& picture, Tone tone) {
    for (int i = 0; i < kBoardSide; ++i) {
        for (int j = 0; j < kBoardSide; ++j) {
            PaintSquare(dc, GetSquareRect(layout, {i, j}), SquareIndex(i, j), picture, tone);
        }
    }
}

void PaintHighlight(wxDC& dc, const BoardLayout& layout, const BoardPicture& picture) {
    const PixelRect block = HintAreaRect(layout, picture.highlight);
    wxDCClipper clip(dc, wxRect(block.left, block.top, block.Width(), block.Height()));
    FillPixels(dc, block.left, block.top, block.right, block.bottom,
               InvertColour(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW)));
    PaintSquares(dc, layout, picture, InvertColour);
}

void PaintCursor(wxDC& dc, const BoardLayout& layout, BoardSquare square) {
    // Black outside and white inside: one of the two stands out on every square colour,
    // the grey of an unpainted square included.
    const PixelRect area = ColourArea(GetSquareRect(layout, square));
    if (area.Width() < 6 || area.Height() < 6) {
        return;
    }
    FillFrame(dc, area, 2, *wxBLACK);
    FillFrame(dc, Shrunk(area, 2), 1, *wxWHITE);
}

void PaintLabels(wxDC& dc, const BoardLayout& layout) {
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

}  // namespace

void PaintBoard(wxDC& dc, const BoardLayout& layout, const BoardPicture& picture) {
    if (layout.squareSize <= 0) {
        return;
    }
    PaintSquares(dc, layout, picture, Plain);
    if (picture.highlight) {
        PaintHighlight(dc, layout, picture);
    }
    if (picture.cursor) {
        PaintCursor(dc, layout, *picture.cursor);
    }
    PaintLabels(dc, layout);
}

}  // namespace zonero
