#include "drawing/colour_symbols.h"

#include <algorithm>
#include <cmath>

#include "drawing/pixel_drawing.h"

namespace zonero {
namespace {

double Linear(unsigned char channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double Luminance(const wxColour& colour) {
    return 0.2126 * Linear(colour.Red()) + 0.7152 * Linear(colour.Green()) +
           0.0722 * Linear(colour.Blue());
}

// The symbol's box: a square of odd side with strokes of odd width, so that every
// stroke has a middle pixel row or column and the shapes are symmetric.
struct SymbolBox {
    int left;
    int top;
    int side;
    int stroke;
};

void DrawLyingBar(wxDC& dc, const SymbolBox& b, const wxColour& ink) {
    const int y = b.top + (b.side - b.stroke) / 2;
    FillPixels(dc, b.left, y, b.left + b.side, y + b.stroke, ink);
}

void DrawStandingBar(wxDC& dc, const SymbolBox& b, const wxColour& ink) {
    const int x = b.left + (b.side - b.stroke) / 2;
    FillPixels(dc, x, b.top, x + b.stroke, b.top + b.side, ink);
}

// Both diagonals as stairs of stroke-wide squares, one pixel a step.
void DrawSlantedCross(wxDC& dc, const SymbolBox& b, const wxColour& ink) {
    for (int k = 0; k + b.stroke <= b.side; ++k) {
        const int y = b.top + k;
        FillPixels(dc, b.left + k, y, b.left + k + b.stroke, y + b.stroke, ink);
        const int x = b.left + b.side - b.stroke - k;
        FillPixels(dc, x, y, x + b.stroke, y + b.stroke, ink);
    }
}

}  // namespace

wxColour SymbolInk(const wxColour& colour) {
    // The contrast ratio of each against the colour, as the accessibility guidelines
    // measure it; red keeps black (5.3 against 4.0), blue takes white.
    const double l = Luminance(colour);
    const double againstBlack = (l + 0.05) / 0.05;
    const double againstWhite = 1.05 / (l + 0.05);
    return againstBlack >= againstWhite ? *wxBLACK : *wxWHITE;
}

void DrawColourSymbol(wxDC& dc, int left, int top, int right, int bottom, ColourCode code,
                      const wxColour& ink) {
    const int field = std::min(right - left, bottom - top);
    if (field < 7 || !IsColourCode(code)) {
        return;
    }
    const int margin = std::max(2, field / 4);
    int side = field - 2 * margin;
    if (side % 2 == 0) {
        --side;
    }
    const SymbolBox b{left + (right - left - side) / 2, top + (bottom - top - side) / 2, side,
                      (side / 6) | 1};
    switch (code) {
        case 1:
            DrawLyingBar(dc, b, ink);
            return;
        case 2:
            DrawLyingBar(dc, b, ink);
            DrawStandingBar(dc, b, ink);
            return;
        case 3:
            DrawSlantedCross(dc, b, ink);
            return;
        default:
            DrawStandingBar(dc, b, ink);
            return;
    }
}

}  // namespace zonero
