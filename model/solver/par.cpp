#include "model/solver/par.h"

#include <bit>
#include <utility>

#include "model/solver/board_count.h"
#include "model/solver/hitting_set.h"
#include "model/solver/solver_search.h"
#include "model/working_board.h"

namespace zonero {

namespace {

constexpr ElementSet kEveryArea = (ElementSet{1} << kAreaCount) - 1;

std::vector<Clue> CluesOf(const Board& secret, ElementSet areas) {
    std::vector<Clue> clues;
    for (; areas != 0; areas &= areas - 1) {
        const int area = std::countr_zero(areas);
        clues.push_back(MakeClue(secret, area / kAreasPerSide, area % kAreasPerSide));
    }
    return clues;
}

// The areas whose clue tells `other` from `secret`: a set of clues tells them apart
// exactly when it holds one of these.
ElementSet Differences(const ColourMasks& secret, const ColourMasks& other) {
    ElementSet differ = 0;
    for (std::size_t area = 0; area < kAreaSquares.size(); ++area) {
        for (std::size_t slot = 0; slot < secret.size(); ++slot) {
            if (std::popcount(secret[slot] & kAreaSquares[area]) !=
                std::popcount(other[slot] & kAreaSquares[area])) {
                differ |= ElementSet{1} << area;
                break;
            }
        }
    }
    return differ;
}

// The boards one rule-keeping swap from the secret cost no search, and most boards that
// few clues leave are among them: a swap is told apart by the areas that hold one of the
// two squares but not both.
std::vector<ElementSet> SwapDifferences(const Board& secret) {
    const WorkingBoard board(secret);
    std::vector<ElementSet> sets;
    for (std::size_t first = 0; first < secret.size(); ++first) {
        for (std::size_t second = first + 1; second < secret.size(); ++second) {
            if (board.MaySwapKeepGroups(first, second) &&
                board.SwapWouldKeepGroups(first, second)) {
                sets.push_back(kAreasOf[first] ^ kAreasOf[second]);
            }
        }
    }
    return sets;
}

// Whether the secret is the only board that fits `clues` of it.
bool FixesSecret(const Board& secret, std::span<const Clue> clues) {
    return CountBoards(clues, Board{}, std::span(&secret, 1)).count == BoardCount::Unique;
}

enum class Answer { Fixed, Other, Stopped };

// Whether the secret's clues of `areas` fix it, and if not a valid board besides it that
// fits them.
Answer AnotherBoard(const Board& secret, const ColourMasks& secretMasks, ElementSet areas,
                    const Cutoff& cutoff, ColourMasks& other) {
    const std::vector<Clue> clues = CluesOf(secret, areas);
    BoardSearch search(clues, Board{}, cutoff);
    ColourMasks start{};
    if (!search.Start(start)) {
        // The secret fits its own clues, so this cannot be; claim nothing.
        return Answer::Stopped;
    }
    std::vector<ColourMasks> found{secretMasks};
    // Guided by the secret: boards near it are found first, and they differ from it in
    // few areas, which are the sets that narrow the choice most.
    const bool complete = search.FindBoardsSoon(start, secretMasks, 2, found);
    if (found.size() > 1) {
        other = found.back();
        return Answer::Other;
    }
    return complete ? Answer::Fixed : Answer::Stopped;
}

// A search cut short by its deadline still bounds the par with a set that fixes the
// board: the greedy one, some eleven clues where the search had only all 49, costs a few
// dozen quick solver calls. A stop asked for gets no more work.
ParResult CutShort(ParResult best, const Board& secret, const Cutoff& cutoff) {
    if (!cutoff.stop.stop_requested()) {
        if (auto greedy = ReduceClues(secret); greedy && greedy->size() < best.clues.size()) {
            best.clues = std::move(*greedy);
        }
    }
    return best;
}

}  // namespace

std::optional<ParResult> FindPar(const Board& secret, std::stop_token stop,
                                 std::chrono::steady_clock::time_point deadline) {
    const Cutoff cutoff{std::move(stop), deadline};
    const ColourMasks secretMasks = MasksFromBoard(secret);
    ColourMasks other{};
    if (AnotherBoard(secret, secretMasks, kEveryArea, cutoff, other) != Answer::Fixed) {
        return std::nullopt;
    }
    ParResult best{AllClues(secret), false};
    // No set of fewer clues fixes the board: proven, not guessed.
    int lowerBound = 0;
    // A set of clues fixes the secret exactly when it hits every difference set; those
    // of the boards met so far bound the par from below, and a smallest set hitting them
    // that the search finds fixing is the par.
    std::vector<ElementSet> differences = SwapDifferences(secret);
    for (;;) {
        const std::optional<ElementSet> smallest =
            SmallestHittingSet(differences, lowerBound, cutoff);
        if (!smallest) {
            return CutShort(std::move(best), secret, cutoff);
        }
        lowerBound = std::popcount(*smallest);
        switch (AnotherBoard(secret, secretMasks, *smallest, cutoff, other)) {
            case Answer::Fixed:
                best.clues = CluesOf(secret, *smallest);
                best.exact = true;
                return best;
            case Answer::Other:
                differences.push_back(Differences(secretMasks, other));
                break;
            case Answer::Stopped:
                return CutShort(std::move(best), secret, cutoff);
        }
    }
}

std::vector<Clue> AllClues(const Board& secret) {
    return CluesOf(secret, kEveryArea);
}

std::optional<std::vector<Clue>> ReduceClues(const Board& secret) {
    std::vector<Clue> kept = AllClues(secret);
    if (!FixesSecret(secret, kept)) {
        return std::nullopt;
    }
    for (std::size_t k = kept.size(); k-- > 0;) {
        std::vector<Clue> fewer = kept;
        fewer.erase(fewer.begin() + static_cast<std::ptrdiff_t>(k));
        if (FixesSecret(secret, fewer)) {
            kept = std::move(fewer);
        }
    }
    return kept;
}

std::optional<int> FixedAtHint(const Board& secret, std::span<const Clue> asked) {
    if (asked.empty() || !FixesSecret(secret, asked)) {
        return std::nullopt;
    }
    // More clues of one secret never let more boards fit, so the first prefix that fixes
    // it is found by halving.
    std::size_t notFixed = 0;
    std::size_t fixed = asked.size();
    while (fixed - notFixed > 1) {
        const std::size_t middle = notFixed + (fixed - notFixed) / 2;
        (FixesSecret(secret, asked.first(middle)) ? fixed : notFixed) = middle;
    }
    return static_cast<int>(fixed);
}

}  // namespace zonero
