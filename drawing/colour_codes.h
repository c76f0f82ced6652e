#pragma once

#include <array>

#include <wx/colour.h>

#include "model/board.h"

namespace zonero {

inline const wxColour kUnpaintedGrey(192, 192, 192);

// The four colours, the same on the board, in the clue list and in the tallies.
inline wxColour ColourOfCode(ColourCode code) {  // 1..4; anything else is the unpainted grey
    static const std::array<wxColour, kColourCount> kColours = {
        wxColour(255, 0, 0), wxColour(0, 255, 0), wxColour(0, 0, 255), wxColour(255, 255, 255)};
    return IsColourCode(code) ? kColours.at(static_cast<std::size_t>(code - 1)) : kUnpaintedGrey;
}

}  // namespace zonero
