#pragma once

#include <wx/colour.h>

#include "model/board.h"

namespace zonero {

// The four colours, the same on the board, in the clue list and in the tallies.
wxColour ColourOfCode(ColourCode code);  // 1..4; anything else is the unpainted grey

inline const wxColour kUnpaintedGrey(192, 192, 192);

}  // namespace zonero
