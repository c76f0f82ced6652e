#pragma once

#include <array>
#include <vector>

#include <wx/string.h>

#include "model/board.h"
#include "model/clue.h"

namespace zonero {

// What a screen reader says about the board and the clues, in the player's language.
// Squares are named as the labels show them: the column letter, then the row digit.

// "E4".
wxString SquareName(BoardSquare square);

// What a board square holds, for its table cell:
//   "E4, green", "E4, not painted", "E4, green, ruled out" (the deduction aid's mark),
//   after a submission "E4, green, wrong, it is blue".
struct SquareReading {
    ColourCode guess = 0;
    ColourCode secret = 0;  // read only once revealed
    bool revealed = false;
    bool ruledOut = false;
};
wxString SquareDescription(BoardSquare square, const SquareReading& reading);

// A clue in words: "C3 to D4: two red, one blue, one white", and ", some squares not
// painted" while one of its guess squares is unpainted.
wxString ClueWords(const Clue& clue, bool hasUnpaintedSquare);

// Said when a hint arrives: the clue, then the hint count.
wxString HintAnnouncement(const Clue& clue, bool hasUnpaintedSquare, int hints);

// Said when a guess is submitted: how many squares are wrong, or that it is right.
wxString SubmissionAnnouncement(int wrongSquares, int hints);

// The reading keys' texts. A line reads its squares' descriptions in order:
// "Row 4: A4, red; B4, not painted; ...", "Column E: E1, blue; ...".
wxString RowReading(int row, const std::vector<wxString>& squares);
wxString ColumnReading(int column, const std::vector<wxString>& squares);

// The clues whose areas hold `square`, in the clue list's order, with each one's flag of
// unpainted squares: "Clues over E4: D3 to E4: ...; E4 to F5: ...", or "No clue covers E4".
wxString CluesReading(BoardSquare square, const std::vector<Clue>& clues,
                      const std::vector<bool>& hasUnpaintedSquare);

// "Painted: 3 red, 0 green, 5 blue, 0 white; 56 not painted. 4 hints used", then the
// aid's verdict when there is one.
wxString SummaryReading(const std::array<int, kColourCount + 1>& painted, int hints,
                        const wxString& aidVerdict);

// A colour tally: "Red: 12 of 16".
wxString TallyName(ColourCode colour, int painted);

}  // namespace zonero
