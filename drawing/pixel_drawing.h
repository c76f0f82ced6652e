#pragma once

#include <wx/colour.h>
#include <wx/dc.h>
#include <wx/gdicmn.h>

#include "base/pixel_rect.h"

namespace zonero {

// Pixel-exact drawing on a DC that antialiases (Cairo on GTK3): everything is made of
// filled rectangles with whole-pixel edges, which stay exact.

// Fills left <= x < right, top <= y < bottom; nothing when empty.
void FillPixels(wxDC& dc, int left, int top, int right, int bottom, const wxColour& colour);

// A filled rectangle whose 1-pixel black outline lies on its own edge pixels.
void DrawOutlinedRect(wxDC& dc, int left, int top, int right, int bottom, const wxColour& fill);

// A dotted frame along the rectangle's edge pixels, every other pixel set.
void DrawDottedFrame(wxDC& dc, int left, int top, int right, int bottom, const wxColour& colour);

inline wxRect ToWxRect(const PixelRect& r) {
    return {r.left, r.top, r.Width(), r.Height()};
}

inline PixelRect ToPixelRect(const wxRect& r) {
    return PixelRect::At(r.x, r.y, r.width, r.height);
}

}  // namespace zonero
