/*
 * Draws only with filled rectangles. FillPixels takes half-open bounds, and the outline and the
 * dotted frame are built from its calls.
 */
#include "drawing/pixel_drawing.h"

#include <wx/brush.h>
#include <wx/pen.h>

namespace zonero {

void FillPixels(wxDC& dc, int left, int top, int right, int bottom, const wxColour& colour) {
    // Empty or inverted bounds draw nothing.
    if (right <= left || bottom <= top) {
        return;
    }
    // The transparent pen keeps a stroked outline from adding a pixel beyond the filled area.
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(colour));
    dc.DrawRectangle(left, top, right - left, bottom - top);
}

void DrawOutlinedRect(wxDC& dc, int left, int top, int right, int bottom, const wxColour& fill) {
    FillPixels(dc, left, top, right, bottom, *wxBLACK);
    // The inner fill leaves a one-pixel black ring; a rectangle 2 pixels wide or narrower stays
    // all black.
    FillPixels(dc, left + 1, top + 1, right - 1, bottom - 1, fill);
}

void DrawDottedFrame(wxDC& dc, int left, int top, int right, int bottom, const wxColour& colour) {
    if (right <= left || bottom <= top) {
        return;
    }
    // Walk the edge once around, so that the dots keep their rhythm at the corners.
    int step = 0;
    // One counter runs across all four edges, so the dots alternate continuously around the
    // corners.
    const auto dot = [&](int x, int y) {
        if (step++ % 2 == 0) {
            FillPixels(dc, x, y, x + 1, y + 1, colour);
        }
    };
    for (int x = left; x < right; ++x) {
        dot(x, top);
    }
    for (int y = top + 1; y < bottom; ++y) {
        dot(right - 1, y);
    }
    // A one-pixel-high rectangle skips the bottom row, which is its top row already dotted.
    if (bottom - 1 > top) {
        for (int x = right - 2; x >= left; --x) {
            dot(x, bottom - 1);
        }
    }
    // Likewise, a one-pixel-wide rectangle skips the left column.
    if (right - 1 > left) {
        for (int y = bottom - 2; y > top; --y) {
            dot(left, y);
        }
    }
}

}  // namespace zonero
