/*
 * Narrows four colour masks over a 64-square board and searches them depth-first for consistent
 * boards. The constructor turns the known squares into starting masks and each clue into an area
 * with colour counts. Start checks that every clue names an area and sums to four, then narrows
 * from the known masks. Narrow repeats the count, area and group rules until none changes
 * anything, then applies the cut-square rule. Descend picks one open square, tries its colours in
 * a ranked order, narrows each child and recurses until `found` holds `limit` boards; m_choices
 * counts each Descend call.
 */
#include "model/solver_search.h"

#include <bit>

namespace zonero {

namespace {

// Each mask starts as this, so any colour is allowed everywhere; the four masks OR-ing to anything
// less means some square has no colour left.
constexpr SquareMask kEverySquare = ~SquareMask{0};
constexpr std::size_t kSlots = kColourCount;

int Count(SquareMask squares) {
    return std::popcount(squares);
}

SquareMask LowestSquare(SquareMask squares) {
    // Two's complement keeps only the lowest set bit: 0b1100 gives 0b0100, and 0 gives 0.
    return squares & (~squares + 1);
}

// Per colour, the squares where it is the only one left.
ColourMasks Decided(const ColourMasks& m) {
    return {m[0] & ~(m[1] | m[2] | m[3]), m[1] & ~(m[0] | m[2] | m[3]),
            m[2] & ~(m[0] | m[1] | m[3]), m[3] & ~(m[0] | m[1] | m[2])};
}

bool AnySquareEmpty(const ColourMasks& m) {
    // A square missing from all four masks can take no colour, which is a contradiction.
    return (m[0] | m[1] | m[2] | m[3]) != kEverySquare;
}

// Gives `squares` the colour of `slot`, which they must still allow.
void Decide(ColourMasks& m, std::size_t slot, SquareMask squares) {
    for (std::size_t other = 0; other < kSlots; ++other) {
        if (other != slot) {
            m[other] &= ~squares;
        }
    }
}

SquareMask AreaSquares(int column, int row) {
    // The four squares of the area at (column, row): that square and its neighbours one step on in
    // column, in row, and in both.
    return SquareBit(SquareIndex(column, row)) | SquareBit(SquareIndex(column, row + 1)) |
           SquareBit(SquareIndex(column + 1, row)) | SquareBit(SquareIndex(column + 1, row + 1));
}

bool IsCode(ColourCode code) {
    // Codes run from 1 to kColourCount; anything else, such as 0, counts as unknown.
    return code >= 1 && code <= kColourCount;
}

}  // namespace

Board BoardFromMasks(const ColourMasks& masks) {
    Board board{};
    for (std::size_t index = 0; index < board.size(); ++index) {
        for (std::size_t slot = 0; slot < kSlots; ++slot) {
            // The first slot holding the square wins, so the result is exact only for fully
            // decided masks; a square in no mask keeps its value-initialised code.
            if ((masks[slot] & SquareBit(index)) != 0) {
                board[index] = static_cast<ColourCode>(slot + 1);
                break;
            }
        }
    }
    return board;
}

ColourMasks MasksFromBoard(const Board& board) {
    ColourMasks masks{};
    for (std::size_t index = 0; index < board.size(); ++index) {
        // A square without a valid code goes into no mask, so it is left with no colour rather
        // than with all colours.
        if (IsCode(board[index])) {
            masks[static_cast<std::size_t>(board[index] - 1)] |= SquareBit(index);
        }
    }
    return masks;
}

BoardSearch::BoardSearch(std::span<const Clue> clues, const Board& known)
    : m_known{kEverySquare, kEverySquare, kEverySquare, kEverySquare} {
    for (std::size_t index = 0; index < known.size(); ++index) {
        if (IsCode(known[index])) {
            Decide(m_known, static_cast<std::size_t>(known[index] - 1), SquareBit(index));
        }
    }
    for (const Clue& clue : clues) {
        // An area is keyed by one corner square, so that corner may be at most kBoardSide - 2 in
        // each direction.
        const bool placed = clue.column >= 0 && clue.column < kBoardSide - 1 && clue.row >= 0 &&
                            clue.row < kBoardSide - 1;
        AreaCount area;
        // A clue that names no area, or a colour that does not exist, fits no board: its
        // counts cannot add up to the area's four squares.
        area.squares = placed ? AreaSquares(clue.column, clue.row) : SquareMask{0};
        for (const ColourCode code : clue.colours) {
            if (IsCode(code)) {
                ++area.counts[static_cast<std::size_t>(code - 1)];
            }
        }
        m_areas.push_back(area);
    }
}

bool BoardSearch::Start(ColourMasks& masks) const {
    // Checked before any narrowing: a clue with no area or with colour counts not summing to four
    // fails here.
    for (const AreaCount& area : m_areas) {
        if (area.squares == 0 ||
            area.counts[0] + area.counts[1] + area.counts[2] + area.counts[3] != 4) {
            return false;
        }
    }
    masks = m_known;
    return Narrow(masks);
}

bool BoardSearch::Narrow(ColourMasks& masks) const {
    // Every rule only clears bits, so each pass either changes something or ends the loop, and the
    // loop cannot run forever.
    for (;;) {
        bool changed = false;
        if (!NarrowByCounts(masks, changed) || !NarrowByAreas(masks, changed) ||
            !NarrowByGroups(masks, changed)) {
            return false;
        }
        if (changed) {
            continue;
        }
        // The dearest rule last, only once the cheap ones have nothing more to say.
        if (!NarrowByCutSquares(masks, changed)) {
            return false;
        }
        if (!changed) {
            return !AnySquareEmpty(masks);
        }
    }
}

bool BoardSearch::NarrowByCounts(ColourMasks& m, bool& changed) const {
    if (AnySquareEmpty(m)) {
        return false;
    }
    for (std::size_t slot = 0; slot < kSlots; ++slot) {
        // Recomputed for each slot, because deciding squares for an earlier slot clears them from
        // the others.
        const ColourMasks decided = Decided(m);
        const int possible = Count(m[slot]);
        const int fixed = Count(decided[slot]);
        if (possible < kSquaresPerColour || fixed > kSquaresPerColour) {
            return false;
        }
        if (m[slot] == decided[slot]) {
            continue;
        }
        // If a colour has exactly sixteen possible squares, all of them take it; if sixteen are
        // already decided, it leaves every other square.
        if (possible == kSquaresPerColour) {
            Decide(m, slot, m[slot]);
            changed = true;
        } else if (fixed == kSquaresPerColour) {
            m[slot] = decided[slot];
            changed = true;
        }
    }
    return true;
}

bool BoardSearch::NarrowByAreas(ColourMasks& m, bool& changed) const {
    if (AnySquareEmpty(m)) {
        return false;
    }
    ColourMasks decided = Decided(m);
    for (const AreaCount& area : m_areas) {
        for (std::size_t slot = 0; slot < kSlots; ++slot) {
            const SquareMask possible = m[slot] & area.squares;
            const SquareMask fixed = decided[slot] & area.squares;
            const int need = area.counts[slot];
            // With a clue needing two of a colour, two possible squares are both decided to that
            // colour; two fixed out of three possible strike it from the third.
            if (Count(fixed) > need || Count(possible) < need) {
                return false;
            }
            if (possible == fixed) {
                continue;
            }
            if (Count(possible) == need) {
                Decide(m, slot, possible);
            } else if (Count(fixed) == need) {
                m[slot] &= ~(possible & ~fixed);
            } else {
                continue;
            }
            changed = true;
            // Refreshed so the later slots and clues see the squares just decided.
            decided = Decided(m);
        }
    }
    return true;
}

bool BoardSearch::NarrowByGroups(ColourMasks& m, bool& changed) {
    if (AnySquareEmpty(m)) {
        return false;
    }
    const ColourMasks decided = Decided(m);
    for (std::size_t slot = 0; slot < kSlots; ++slot) {
        const SquareMask fixed = decided[slot];
        SquareMask keep = 0;
        if (fixed != 0) {
            // Every decided square of the colour must lie in the one group GroupOf gives from the
            // lowest of them, or the colour cannot form a single group.
            const SquareMask group = GroupOf(m[slot], LowestSquare(fixed));
            if ((fixed & ~group) != 0) {
                return false;
            }
            // A square d steps from every decided square needs d more squares to join
            // them, so squares beyond the colour's spare squares are out of reach.
            const int spare = kSquaresPerColour - Count(fixed);
            keep = fixed;
            // With twelve squares decided, spare is four, so keep grows at most four steps within
            // the group; it stops early once a step adds nothing.
            for (int step = 0; step < spare; ++step) {
                const SquareMask grown = GrowByOneStep(keep) & group;
                if (grown == keep) {
                    break;
                }
                keep = grown;
            }
        } else {
            // With nothing decided, only parts of at least sixteen squares can hold the colour:
            // parts of 20 and 5 squares keep just the 20.
            for (SquareMask rest = m[slot]; rest != 0;) {
                const SquareMask part = GroupOf(rest, LowestSquare(rest));
                rest &= ~part;
                if (Count(part) >= kSquaresPerColour) {
                    keep |= part;
                }
            }
        }
        // Fewer than sixteen reachable squares means the colour cannot be completed.
        if (Count(keep) < kSquaresPerColour) {
            return false;
        }
        if (keep != m[slot]) {
            m[slot] = keep;
            changed = true;
        }
    }
    return true;
}

bool BoardSearch::NarrowByCutSquares(ColourMasks& m, bool& changed) {
    for (std::size_t slot = 0; slot < kSlots; ++slot) {
        SquareMask fixed = Decided(m)[slot];
        if (fixed == 0 || Count(fixed) == kSquaresPerColour) {
            continue;
        }
        // A square whose loss would cut the decided squares apart, or leave them fewer
        // than sixteen squares to grow into, must hold the colour.
        const SquareMask start = LowestSquare(fixed);
        // Clearing the lowest bit on each turn visits every open square of the colour once; start
        // stays fixed while the squares decided here are added to fixed for the later checks.
        for (SquareMask open = m[slot] & ~fixed; open != 0; open &= open - 1) {
            const SquareMask square = LowestSquare(open);
            const SquareMask group = GroupOf(m[slot] & ~square, start);
            if ((fixed & ~group) != 0 || Count(group) < kSquaresPerColour) {
                Decide(m, slot, square);
                fixed |= square;
                changed = true;
            }
        }
    }
    return true;
}

void BoardSearch::FindBoards(const ColourMasks& masks, const ColourMasks& preferred,
                             std::size_t limit, std::vector<ColourMasks>& found) {
    // Nothing is searched once `found` already holds `limit` boards.
    if (found.size() < limit) {
        Descend(masks, preferred, limit, found);
    }
}

void BoardSearch::Descend(const ColourMasks& m, const ColourMasks& preferred, std::size_t limit,
                          std::vector<ColourMasks>& found) {
    // Counted on each call, including calls that end at a finished board.
    ++m_choices;
    const ColourMasks decided = Decided(m);
    // Squares in no decided mask; after a successful Narrow each of them still has at least two
    // colours left.
    const SquareMask open = ~(decided[0] | decided[1] | decided[2] | decided[3]);
    if (open == 0) {
        found.push_back(m);
        return;
    }
    // The square with the fewest colours left, next to a group it may join where there is
    // one: such choices fail early when they fail.
    const SquareMask three =
        (m[0] & m[1] & m[2]) | (m[0] & m[1] & m[3]) | (m[0] & m[2] & m[3]) | (m[1] & m[2] & m[3]);
    const SquareMask four = m[0] & m[1] & m[2] & m[3];
    SquareMask frontier = 0;
    for (std::size_t slot = 0; slot < kSlots; ++slot) {
        frontier |= GrowByOneStep(decided[slot]) & m[slot];
    }
    // Open squares outside `three` have exactly two colours left; failing that, outside `four`
    // they have exactly three.
    SquareMask fewest = open & ~three;
    if (fewest == 0) {
        fewest = open & ~four;
    }
    if (fewest == 0) {
        fewest = open;
    }
    // Among the squares with the fewest colours, one next to a decided square of a colour it still
    // allows is taken first, the lowest such bit.
    const SquareMask choice = LowestSquare((fewest & frontier) != 0 ? fewest & frontier : fewest);

    // Preferred colours first, then those of a neighbouring group, then the rest.
    const SquareMask next = GrowByOneStep(choice);
    std::array<std::size_t, kSlots> order{};
    std::size_t n = 0;
    // Three passes ranked 0, 1, 2 list each allowed colour exactly once, so n is at most four and
    // order keeps preferred colours ahead of joining ones.
    for (int rank = 0; rank < 3; ++rank) {
        for (std::size_t slot = 0; slot < kSlots; ++slot) {
            if ((m[slot] & choice) == 0) {
                continue;
            }
            const bool wanted = (preferred[slot] & choice) != 0;
            const bool joins = (decided[slot] & next) != 0;
            const int slotRank = wanted ? 0 : joins ? 1 : 2;
            if (slotRank == rank) {
                order[n++] = slot;
            }
        }
    }
    for (std::size_t k = 0; k < n; ++k) {
        // Each colour is tried on its own copy, so a failed Narrow simply drops that colour and
        // the next one starts from the same masks.
        ColourMasks child = m;
        Decide(child, order[k], choice);
        if (Narrow(child)) {
            Descend(child, preferred, limit, found);
            // Stops as soon as enough boards are found, leaving the remaining colours untried.
            if (found.size() >= limit) {
                return;
            }
        }
    }
}

}  // namespace zonero
