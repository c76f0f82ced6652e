/*
 * Builds what the screen reader says about the board, translated at call time. Colour codes index
 * fixed word tables through Word; codes that IsColourCode rejects are mapped to a fallback word
 * first. ClueWords serves both CluesReading and HintAnnouncement, and the row and column readings
 * only join the texts they are given.
 */
#include "accessible/board_speech.h"

#include <algorithm>
#include <array>

#include <wx/translation.h>

namespace zonero {

namespace {

// Indexed by colour code; translated where spoken, as the language is chosen after static
// initialisation.
constexpr std::array kColourWords = {N_("not painted"), N_("red"), N_("green"), N_("blue"),
                                     N_("white")};
// Starts at red, so TallyName indexes it by colour code minus one.
constexpr std::array kTallyWords = {N_("Red"), N_("Green"), N_("Blue"), N_("White")};
// A clue has four squares, so a count has a word, which reads better than a digit.
constexpr std::array kCountWords = {N_("one"), N_("two"), N_("three"), N_("four")};

template <std::size_t N>
wxString Word(const std::array<const char*, N>& words, int index) {
    // N_ only marks the strings for extraction; the lookup happens here, so the language chosen at
    // run time applies. at() throws std::out_of_range on a bad index.
    return wxGetTranslation(words.at(static_cast<std::size_t>(index)));
}

wxString ColourWord(ColourCode colour) {
    // A rejected code reads as index 0, "not painted".
    return Word(kColourWords, IsColourCode(colour) ? colour : 0);
}

}  // namespace

wxString SquareName(BoardSquare square) {
    // Column 0 is 'A' and row 0 is '1': column 4, row 3 gives "E4".
    return wxString::Format("%c%c", static_cast<char>('A' + square.column),
                            static_cast<char>('1' + square.row));
}

wxString SquareDescription(const Game& game, BoardSquare square, const SquareColours& ruledOut) {
    const std::size_t i = SquareIndex(square.column, square.row);
    const ColourCode guess = game.Guess()[i];
    wxString text = SquareName(square) + ", " + ColourWord(guess);
    // Only a submitted game reads the secret, which may still be in preparation before.
    if (game.IsSubmitted() && guess != game.Secret()[i]) {
        // TRANSLATORS: after a submission, a square's secret colour where the guess differs.
        text += ", " + wxString::Format(_("wrong, it is %s"), ColourWord(game.Secret()[i]));
    } else if (!game.IsSubmitted() && IsRuledOut(ruledOut, i, guess)) {
        // Ruled-out marks are read before submission only; after it a right square adds nothing
        // and a wrong one names its secret colour.
        text += ", " + _("ruled out");
    }
    return text;
}

wxString ClueWords(const Clue& clue, bool hasUnpaintedSquare) {
    // Slot 0 counts unpainted squares, then one slot per colour; clamp pulls out-of-range codes
    // into 0 or kColourCount, so the index stays inside the array.
    std::array<int, kColourCount + 1> counts{};
    for (const ColourCode colour : clue.colours) {
        ++counts[static_cast<std::size_t>(std::clamp(colour, 0, kColourCount))];
    }
    wxString parts;
    // Read in colour-code order, not clue order, and slot 0 is never spoken: colours {3, 1, 3, 4}
    // read "one red, two blue, one white".
    for (int colour = 1; colour <= kColourCount; ++colour) {
        const int count = counts[static_cast<std::size_t>(colour)];
        if (count == 0) {
            continue;
        }
        if (!parts.empty()) {
            parts += ", ";
        }
        // TRANSLATORS: a count and a colour within a clue, e.g. "two red".
        parts += wxString::Format(_("%s %s"), Word(kCountWords, count - 1), ColourWord(colour));
    }
    // TRANSLATORS: a clue's area by its corner squares, then its colours.
    wxString text = wxString::Format(_("%s to %s: %s"), SquareName({clue.column, clue.row}),
                                     SquareName({clue.column + 1, clue.row + 1}), parts);
    if (hasUnpaintedSquare) {
        text += ", " + _("some squares not painted");
    }
    return text;
}

namespace {

wxString JoinSquares(const std::vector<wxString>& squares) {
    wxString text;
    for (const wxString& square : squares) {
        // The first square gets no separator: {"A4, red", "B4, blue"} gives "A4, red; B4, blue".
        text += (text.empty() ? "" : "; ") + square;
    }
    return text;
}

wxString HintsUsed(int hints) {
    const auto count = static_cast<unsigned>(std::max(hints, 0));
    return wxString::Format(wxPLURAL("%d hint used", "%d hints used", count), hints);
}

}  // namespace

wxString RowReading(int row, const std::vector<wxString>& squares) {
    // Rows count from 0 inside and from 1 aloud: row 3 reads "Row 4".
    return wxString::Format(_("Row %d: %s"), row + 1, JoinSquares(squares));
}

wxString ColumnReading(int column, const std::vector<wxString>& squares) {
    return wxString::Format(_("Column %c: %s"), static_cast<char>('A' + column),
                            JoinSquares(squares));
}

wxString CluesReading(const Game& game, BoardSquare square) {
    std::vector<wxString> covering;
    for (const Clue& clue : game.Clues()) {
        // A clue covers the 2×2 block from its corner to one column and one row further; so E4
        // lies in clues cornered at D3, E3, D4 and E4.
        if (square.column >= clue.column && square.column <= clue.column + 1 &&
            square.row >= clue.row && square.row <= clue.row + 1) {
            covering.push_back(ClueWords(clue, game.HasUnpaintedSquare(clue)));
        }
    }
    if (covering.empty()) {
        return wxString::Format(_("No clue covers %s"), SquareName(square));
    }
    return wxString::Format(_("Clues over %s: %s"), SquareName(square), JoinSquares(covering));
}

wxString SummaryReading(const Game& game, const wxString& aidVerdict) {
    // Every square not counted in one of the four tallies is unpainted.
    const int unpainted =
        kBoardSide * kBoardSide - game.Tally(1) - game.Tally(2) - game.Tally(3) - game.Tally(4);
    wxString text =
        wxString::Format(_("Painted: %d red, %d green, %d blue, %d white; %d not painted"),
                         game.Tally(1), game.Tally(2), game.Tally(3), game.Tally(4), unpainted);
    text += ". " + HintsUsed(game.HintCount());
    if (!aidVerdict.empty()) {
        text += ". " + aidVerdict;
    }
    return text;
}

wxString HintAnnouncement(const Game& game) {
    // The last clue is taken as the newest; back() needs the clue list to hold at least one.
    const Clue& clue = game.Clues().back();
    return ClueWords(clue, game.HasUnpaintedSquare(clue)) + ". " + HintsUsed(game.HintCount());
}

wxString SubmissionAnnouncement(const Game& game) {
    const int hints = game.HintCount();
    int wrongSquares = 0;
    for (std::size_t i = 0; i < game.Guess().size(); ++i) {
        wrongSquares += game.Guess()[i] != game.Secret()[i] ? 1 : 0;
    }
    if (wrongSquares == 0) {
        const auto count = static_cast<unsigned>(std::max(hints, 0));
        return wxString::Format(wxPLURAL("The guess is right, using %d hint",
                                         "The guess is right, using %d hints", count),
                                hints);
    }
    return wxString::Format(
        wxPLURAL("The guess is wrong: %d square differs", "The guess is wrong: %d squares differ",
                 static_cast<unsigned>(wrongSquares)),
        wrongSquares);
}

// A colour code c takes tally word c - 1; any other code falls back to index 3, the fourth word.
wxString TallyName(ColourCode colour, int painted) {
    // TRANSLATORS: a colour tally, e.g. "Red: 12 of 16".
    return wxString::Format(_("%s: %d of %d"),
                            Word(kTallyWords, IsColourCode(colour) ? colour - 1 : 3), painted,
                            kSquaresPerColour);
}

}  // namespace zonero
