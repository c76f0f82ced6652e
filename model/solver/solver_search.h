#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <span>
#include <stop_token>
#include <vector>

#include "model/board.h"
#include "model/clue.h"
#include "model/solver/cutoff.h"
#include "model/working_board.h"

namespace zonero {

// The colours a square may still take, one mask per colour (slot code - 1). A decided
// square is in exactly one mask; a square in none means a contradiction.
using ColourMasks = std::array<SquareMask, kColourCount>;

// Gives `squares` the colour of `slot`, which they must still allow.
constexpr void Decide(ColourMasks& masks, std::size_t slot, SquareMask squares) {
    for (std::size_t other = 0; other < masks.size(); ++other) {
        if (other != slot) {
            masks[other] &= ~squares;
        }
    }
}

// A clue as the search checks it: the area's squares and how many of each colour they hold.
struct AreaCount {
    SquareMask squares = 0;
    std::array<int, kColourCount> counts{};
};

inline constexpr std::array<SquareMask, kAreaCount> kAreaSquares = [] {
    std::array<SquareMask, kAreaCount> squares{};
    for (int column = 0; column < kAreasPerSide; ++column) {
        for (int row = 0; row < kAreasPerSide; ++row) {
            squares[AreaIndex(column, row)] = SquareBit(SquareIndex(column, row)) |
                                              SquareBit(SquareIndex(column + 1, row)) |
                                              SquareBit(SquareIndex(column, row + 1)) |
                                              SquareBit(SquareIndex(column + 1, row + 1));
        }
    }
    return squares;
}();

// Per square, one bit for each area that holds it, bit k for area k.
inline constexpr std::array<std::uint64_t, 64> kAreasOf = [] {
    std::array<std::uint64_t, 64> areas{};
    for (std::size_t area = 0; area < kAreaSquares.size(); ++area) {
        for (std::size_t square = 0; square < areas.size(); ++square) {
            if ((kAreaSquares[area] & SquareBit(square)) != 0) {
                areas[square] |= std::uint64_t{1} << area;
            }
        }
    }
    return areas;
}();

// Depth-first search over the squares' possible colours. Between choices it narrows the
// masks until nothing changes: sixteen squares per colour, each clue's counts, and each
// colour's squares staying able to form one group of sixteen. A fully decided set of
// masks that survives this narrowing is a consistent board.
class BoardSearch {
public:
    // Once `cutoff` is reached, every search ends at its next choice as if out of choices.
    BoardSearch(std::span<const Clue> clues, const Board& known, Cutoff cutoff);

    // The masks the clues and the known squares allow before any choice, narrowed;
    // false when they already contradict each other.
    bool Start(ColourMasks& masks) const;

    // Narrows `masks` in place; false on a contradiction.
    bool Narrow(ColourMasks& masks) const;

    // How hard one call of FindBoards works.
    struct Effort {
        // Whether each choice is followed by NarrowByTrials: far fewer choices where no
        // board exists, each dearer.
        bool trials = true;
        // Choices this call may make; 0 means no cap but LimitChoices's.
        std::uint64_t choices = 0;
    };

    // Appends to `found` the consistent boards within the narrowed `masks`, until it holds
    // `limit` boards. At each choice the colours in `preferred` are tried first, which
    // steers the search towards boards like the one they describe. Returns false when it
    // stopped at the cap on choices before looking at everything.
    bool FindBoards(const ColourMasks& masks, const ColourMasks& preferred, std::size_t limit,
                    std::vector<ColourMasks>& found, Effort effort);

    // Caps the choices of all later searches together; 0 means no cap.
    void LimitChoices(std::uint64_t choices) { m_choiceLimit = choices; }
    // Quickly with plain choices, then with trials: a board is usually found within a few
    // hundred plain choices, and where it is not there is often none, which the trials
    // prove far sooner. False when the cap on choices stopped it.
    bool FindBoardsSoon(const ColourMasks& masks, const ColourMasks& preferred, std::size_t limit,
                        std::vector<ColourMasks>& found);

private:
    bool NarrowByCounts(ColourMasks& masks, bool& changed) const;
    bool NarrowByAreas(ColourMasks& masks, bool& changed) const;
    static bool NarrowByGroups(ColourMasks& masks, bool& changed);
    static void NarrowByCutSquares(ColourMasks& masks, bool& changed);
    // Tries each colour left on each open square and strikes those that Narrow refutes at
    // once. Dear, but it turns proofs that no board has some colour on some square from
    // hundreds of thousands of choices into tens.
    bool NarrowByTrials(ColourMasks& masks) const;

    enum class Descent { Finished, Enough, OutOfChoices };

    Descent Descend(const ColourMasks& masks, const ColourMasks& preferred, std::size_t limit,
                    std::vector<ColourMasks>& found);
    static std::uint64_t LubyTerm(std::uint64_t run);
    std::uint32_t NextRandom();
    SquareMask AnySquareOf(SquareMask squares);

    static constexpr std::uint64_t kChoicesPerRun = 50;

    std::vector<AreaCount> m_areas;
    ColourMasks m_known{};
    std::uint64_t m_choices = 0;
    std::uint64_t m_budget = 0;
    std::uint64_t m_choiceLimit = 0;
    bool m_trials = true;
    Cutoff m_cutoff;
    // Breaks ties between choices; a fixed start keeps every answer repeatable.
    std::uint32_t m_random = 0x9e3779b9u;
};

Board BoardFromMasks(const ColourMasks& masks);
ColourMasks MasksFromBoard(const Board& board);

}  // namespace zonero
