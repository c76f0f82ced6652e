#pragma once

#include <vector>

#include <wx/string.h>

#include "model/board.h"
#include "model/clue.h"
#include "model/game.h"
#include "model/solver/solver.h"

namespace zonero {

// What a screen reader says about the board and the clues, in the player's language.
// Squares are named as the labels show them: the column letter, then the row digit.

// "E4".
wxString SquareName(BoardSquare square);

// What a board square holds, for its table cell:
//   "E4, green", "E4, not painted", "E4, green, ruled out" (a colour in `ruledOut`, the
//   deduction aid's marks), after a submission "E4, green, wrong, it is blue".
wxString SquareDescription(const Game& game, BoardSquare square, const SquareColours& ruledOut);

// A clue in words: "C3 to D4: two red, one blue, one white", and ", some squares not
// painted" while one of its guess squares is unpainted.
wxString ClueWords(const Clue& clue, bool hasUnpaintedSquare);

// Said when a hint arrives: the newest clue, then the hint count.
wxString HintAnnouncement(const Game& game);

// Said when a guess is submitted: how many squares are wrong, or that it is right.
wxString SubmissionAnnouncement(const Game& game);

// The reading keys' texts. A line reads its squares' descriptions in order:
// "Row 4: A4, red; B4, not painted; ...", "Column E: E1, blue; ...".
wxString RowReading(int row, const std::vector<wxString>& squares);
wxString ColumnReading(int column, const std::vector<wxString>& squares);

// The clues whose areas hold `square`, in the clue list's order:
// "Clues over E4: D3 to E4: ...; E4 to F5: ...", or "No clue covers E4".
wxString CluesReading(const Game& game, BoardSquare square);

// "Painted: 3 red, 0 green, 5 blue, 0 white; 56 not painted. 4 hints used", then the
// aid's verdict when there is one.
wxString SummaryReading(const Game& game, const wxString& aidVerdict);

// A colour tally: "Red: 12 of 16".
wxString TallyName(ColourCode colour, int painted);

}  // namespace zonero
