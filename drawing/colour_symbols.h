#pragma once

#include <wx/colour.h>
#include <wx/dc.h>

#include "model/board.h"

namespace zonero {

// A shape for each colour, so that the four can be told apart without seeing colour:
// red a lying bar, green an upright cross, blue a slanted cross, white a standing bar.
// Shapes rather than letters: at the few pixels of a clue square a shape keeps its
// outline where the strokes of R and B run together, and an area of one colour reads as
// a pattern at a glance. Made of filled rectangles only, so they stay pixel-exact; none
// is round or solid, so none reads as the disc that marks a wrong square, and none is a
// frame, so none reads as the keyboard cursor.

// Black or white, whichever stands out more against `colour`.
wxColour SymbolInk(const wxColour& colour);

// The symbol of `code` (1 to 4; nothing for any other), in `ink`, centred in the field
// left <= x < right, top <= y < bottom, about half the field's side, its strokes
// thicker as it grows. A field under 7 pixels is too small for a shape and gets none.
void DrawColourSymbol(wxDC& dc, int left, int top, int right, int bottom, ColourCode code,
                      const wxColour& ink);

}  // namespace zonero
