#include "model/solver/solver_search.h"

#include <algorithm>
#include <bit>
#include <utility>

namespace zonero {

namespace {

constexpr SquareMask kEverySquare = ~SquareMask{0};
constexpr std::size_t kSlots = kColourCount;

int Count(SquareMask squares) {
    return std::popcount(squares);
}

SquareMask LowestSquare(SquareMask squares) {
    return squares & (~squares + 1);
}

// The eight squares around each square.
constexpr std::array<SquareMask, 64> kRing = [] {
    std::array<SquareMask, 64> table{};
    for (int i = 0; i < kBoardSide; ++i) {
        for (int j = 0; j < kBoardSide; ++j) {
            for (int di = -1; di <= 1; ++di) {
                for (int dj = -1; dj <= 1; ++dj) {
                    const int ni = i + di;
                    const int nj = j + dj;
                    if ((di != 0 || dj != 0) && ni >= 0 && ni < kBoardSide && nj >= 0 &&
                        nj < kBoardSide) {
                        table[SquareIndex(i, j)] |= SquareBit(SquareIndex(ni, nj));
                    }
                }
            }
        }
    }
    return table;
}();

// Per colour, the squares where it is the only one left.
ColourMasks Decided(const ColourMasks& m) {
    return {m[0] & ~(m[1] | m[2] | m[3]), m[1] & ~(m[0] | m[2] | m[3]),
            m[2] & ~(m[0] | m[1] | m[3]), m[3] & ~(m[0] | m[1] | m[2])};
}

bool AnySquareEmpty(const ColourMasks& m) {
    return (m[0] | m[1] | m[2] | m[3]) != kEverySquare;
}

// A lower bound on the squares of `room` a group needs beyond `fixed` to join all of it:
// the longest of the shortest paths from one piece of `fixed` to the nearest other.
int JoiningCost(SquareMask fixed, SquareMask room) {
    int cost = 0;
    for (SquareMask rest = fixed; rest != 0;) {
        const SquareMask piece = GroupOf(fixed, LowestSquare(rest));
        rest &= ~piece;
        if (piece == fixed) {
            break;
        }
        const SquareMask others = fixed & ~piece;
        SquareMask reached = piece;
        int steps = 0;
        while ((reached & others) == 0) {
            const SquareMask grown = GrowByOneStep(reached) & room;
            if (grown == reached) {
                break;
            }
            reached = grown;
            ++steps;
        }
        cost = std::max(cost, steps - 1);
    }
    return cost;
}

}  // namespace

Board BoardFromMasks(const ColourMasks& masks) {
    Board board{};
    for (std::size_t index = 0; index < board.size(); ++index) {
        for (std::size_t slot = 0; slot < kSlots; ++slot) {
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
        if (IsColourCode(board[index])) {
            masks[static_cast<std::size_t>(board[index] - 1)] |= SquareBit(index);
        }
    }
    return masks;
}

BoardSearch::BoardSearch(std::span<const Clue> clues, const Board& known, Cutoff cutoff)
    : m_known{kEverySquare, kEverySquare, kEverySquare, kEverySquare}, m_cutoff(std::move(cutoff)) {
    for (std::size_t index = 0; index < known.size(); ++index) {
        if (IsColourCode(known[index])) {
            Decide(m_known, static_cast<std::size_t>(known[index] - 1), SquareBit(index));
        }
    }
    for (const Clue& clue : clues) {
        AreaCount area;
        // A clue that names no area, or a colour that does not exist, fits no board: its
        // counts cannot add up to the area's four squares.
        area.squares = IsAreaOnBoard(clue.column, clue.row)
                           ? kAreaSquares[AreaIndex(clue.column, clue.row)]
                           : SquareMask{0};
        for (const ColourCode code : clue.colours) {
            if (IsColourCode(code)) {
                ++area.counts[static_cast<std::size_t>(code - 1)];
            }
        }
        m_areas.push_back(area);
    }
}

bool BoardSearch::Start(ColourMasks& masks) const {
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
    for (;;) {
        // A square never regains a colour, so one look a round finds any left with none.
        bool changed = false;
        if (AnySquareEmpty(masks) || !NarrowByCounts(masks, changed) ||
            !NarrowByAreas(masks, changed) || !NarrowByGroups(masks, changed)) {
            return false;
        }
        if (changed) {
            continue;
        }
        // The dearest rule last, only once the cheap ones have nothing more to say.
        NarrowByCutSquares(masks, changed);
        if (!changed) {
            return true;
        }
    }
}

bool BoardSearch::NarrowByCounts(ColourMasks& m, bool& changed) const {
    for (std::size_t slot = 0; slot < kSlots; ++slot) {
        const ColourMasks decided = Decided(m);
        const int possible = Count(m[slot]);
        const int fixed = Count(decided[slot]);
        if (possible < kSquaresPerColour || fixed > kSquaresPerColour) {
            return false;
        }
        if (m[slot] == decided[slot]) {
            continue;
        }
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
    ColourMasks decided = Decided(m);
    for (const AreaCount& area : m_areas) {
        for (std::size_t slot = 0; slot < kSlots; ++slot) {
            const SquareMask possible = m[slot] & area.squares;
            const SquareMask fixed = decided[slot] & area.squares;
            const int need = area.counts[slot];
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
            decided = Decided(m);
        }
    }
    return true;
}

bool BoardSearch::NarrowByGroups(ColourMasks& m, bool& changed) {
    const ColourMasks decided = Decided(m);
    for (std::size_t slot = 0; slot < kSlots; ++slot) {
        const SquareMask fixed = decided[slot];
        SquareMask keep = 0;
        if (fixed != 0) {
            const SquareMask group = GroupOf(m[slot], LowestSquare(fixed));
            if ((fixed & ~group) != 0) {
                return false;
            }
            // Each piece of the decided squares needs a path of new squares to the others,
            // so the colour may run short of squares before any square is cut off.
            const int spare = kSquaresPerColour - Count(fixed);
            if (JoiningCost(fixed, group) > spare) {
                return false;
            }
            // A square d steps from every decided square needs d more squares to join
            // them, so squares beyond the colour's spare squares are out of reach.
            keep = fixed;
            for (int step = 0; step < spare; ++step) {
                const SquareMask grown = GrowByOneStep(keep) & group;
                if (grown == keep) {
                    break;
                }
                keep = grown;
            }
        } else {
            for (SquareMask rest = m[slot]; rest != 0;) {
                const SquareMask part = GroupOf(rest, LowestSquare(rest));
                rest &= ~part;
                if (Count(part) >= kSquaresPerColour) {
                    keep |= part;
                }
            }
        }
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

void BoardSearch::NarrowByCutSquares(ColourMasks& m, bool& changed) {
    for (std::size_t slot = 0; slot < kSlots; ++slot) {
        SquareMask fixed = Decided(m)[slot];
        if (fixed == 0 || Count(fixed) == kSquaresPerColour) {
            continue;
        }
        // A square whose loss would cut the decided squares apart, or leave them fewer
        // than sixteen squares to grow into, must hold the colour.
        const SquareMask start = LowestSquare(fixed);
        for (SquareMask open = m[slot] & ~fixed; open != 0; open &= open - 1) {
            const auto index = static_cast<std::size_t>(std::countr_zero(open));
            const SquareMask square = SquareBit(index);
            // Neighbours that stay joined around the square keep everything joined
            // without it; the count of sixteen alone is the counting rule's business.
            const SquareMask touching = kNeighbours[index] & m[slot];
            if ((touching & (touching - 1)) == 0 ||
                (touching & ~GroupOf(kRing[index] & m[slot], LowestSquare(touching))) == 0) {
                continue;
            }
            const SquareMask group = GroupOf(m[slot] & ~square, start);
            if ((fixed & ~group) != 0 || Count(group) < kSquaresPerColour) {
                Decide(m, slot, square);
                fixed |= square;
                changed = true;
            }
        }
    }
}

bool BoardSearch::FindBoards(const ColourMasks& masks, const ColourMasks& preferred,
                             std::size_t limit, std::vector<ColourMasks>& found, Effort effort) {
    m_trials = effort.trials;
    const std::uint64_t callLimit = effort.choices == 0 ? 0 : m_choices + effort.choices;
    const std::uint64_t choiceLimit = m_choiceLimit == 0 ? callLimit
                                      : callLimit == 0   ? m_choiceLimit
                                                         : std::min(callLimit, m_choiceLimit);
    // Early choices the narrowing cannot judge can hide every board deep below them, so
    // the search starts over with other random choices after a budget of choices, the
    // budgets growing in the Luby sequence. A descent that ends within its budget has
    // looked at everything, which keeps the answer exact.
    for (std::uint64_t run = 1; found.size() < limit; ++run) {
        if (m_cutoff.Reached()) {
            return false;
        }
        m_budget = kChoicesPerRun * LubyTerm(run);
        if (choiceLimit != 0) {
            if (m_choices >= choiceLimit) {
                return false;
            }
            m_budget = std::min(m_budget, choiceLimit - m_choices);
        }
        if (Descend(masks, preferred, limit, found) != Descent::OutOfChoices) {
            return true;
        }
    }
    return true;
}

bool BoardSearch::FindBoardsSoon(const ColourMasks& masks, const ColourMasks& preferred,
                                 std::size_t limit, std::vector<ColourMasks>& found) {
    return FindBoards(masks, preferred, limit, found, {false, 300}) ||
           FindBoards(masks, preferred, limit, found, {true, 0});
}

std::uint64_t BoardSearch::LubyTerm(std::uint64_t run) {
    // 1, 1, 2, 1, 1, 2, 4, 1, 1, 2, ...
    std::uint64_t size = 1;
    int sequence = 0;
    while (size < run + 1) {
        ++sequence;
        size = 2 * size + 1;
    }
    std::uint64_t index = run - 1;
    while (size - 1 != index) {
        size = (size - 1) >> 1;
        --sequence;
        index %= size;
    }
    return std::uint64_t{1} << sequence;
}

std::uint32_t BoardSearch::NextRandom() {
    m_random ^= m_random << 13;
    m_random ^= m_random >> 17;
    m_random ^= m_random << 5;
    return m_random;
}

SquareMask BoardSearch::AnySquareOf(SquareMask squares) {
    auto skip = NextRandom() % static_cast<std::uint32_t>(Count(squares));
    for (; skip > 0; --skip) {
        squares &= squares - 1;
    }
    return LowestSquare(squares);
}

bool BoardSearch::NarrowByTrials(ColourMasks& m) const {
    for (bool changed = true; changed;) {
        changed = false;
        const ColourMasks decided = Decided(m);
        const SquareMask open = ~(decided[0] | decided[1] | decided[2] | decided[3]);
        for (SquareMask rest = open; rest != 0; rest &= rest - 1) {
            const SquareMask square = LowestSquare(rest);
            for (std::size_t slot = 0; slot < kSlots; ++slot) {
                if ((m[slot] & square) == 0) {
                    continue;
                }
                ColourMasks trial = m;
                Decide(trial, slot, square);
                if (!Narrow(trial)) {
                    m[slot] &= ~square;
                    changed = true;
                    if (!Narrow(m)) {
                        return false;
                    }
                }
            }
        }
    }
    return true;
}

BoardSearch::Descent BoardSearch::Descend(const ColourMasks& m, const ColourMasks& preferred,
                                          std::size_t limit, std::vector<ColourMasks>& found) {
    if (m_budget == 0 || m_cutoff.Reached()) {
        return Descent::OutOfChoices;
    }
    --m_budget;
    ++m_choices;
    const ColourMasks decided = Decided(m);
    const SquareMask open = ~(decided[0] | decided[1] | decided[2] | decided[3]);
    if (open == 0) {
        // An earlier run may have found this board already.
        if (std::find(found.begin(), found.end(), m) == found.end()) {
            found.push_back(m);
        }
        return found.size() >= limit ? Descent::Enough : Descent::Finished;
    }
    // A square with the fewest colours left, next to a group it may join where there is
    // one: such choices fail early when they fail.
    const SquareMask three =
        (m[0] & m[1] & m[2]) | (m[0] & m[1] & m[3]) | (m[0] & m[2] & m[3]) | (m[1] & m[2] & m[3]);
    const SquareMask four = m[0] & m[1] & m[2] & m[3];
    SquareMask frontier = 0;
    for (std::size_t slot = 0; slot < kSlots; ++slot) {
        frontier |= GrowByOneStep(decided[slot]) & m[slot];
    }
    SquareMask fewest = open & ~three;
    if (fewest == 0) {
        fewest = open & ~four;
    }
    if (fewest == 0) {
        fewest = open;
    }
    const SquareMask choice = AnySquareOf((fewest & frontier) != 0 ? fewest & frontier : fewest);

    // Preferred colours first, then those of a neighbouring group, then the rest; ties
    // in a random order.
    const SquareMask next = GrowByOneStep(choice);
    const std::size_t turn = NextRandom() % kSlots;
    std::array<std::size_t, kSlots> order{};
    std::size_t n = 0;
    for (int rank = 0; rank < 3; ++rank) {
        for (std::size_t k = 0; k < kSlots; ++k) {
            const std::size_t slot = (k + turn) % kSlots;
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
        ColourMasks child = m;
        Decide(child, order[k], choice);
        if (Narrow(child) && (!m_trials || NarrowByTrials(child))) {
            const Descent below = Descend(child, preferred, limit, found);
            if (below != Descent::Finished) {
                return below;
            }
        }
    }
    return Descent::Finished;
}

}  // namespace zonero
