#pragma once

#include "model/board.h"
#include "model/clue_entry.h"

namespace zonero {

// The clue of the area with left column i and top row j (both 0..6): its label, the four
// secret codes in ascending order and the unpainted flag from the guess.
ClueEntry BuildClueEntry(const Board& secret, const Board& guess, int i, int j);

// '1' while any of the area's four guess squares is unpainted, else '0'.
char UnpaintedFlag(const Board& guess, int i, int j);

}  // namespace zonero
