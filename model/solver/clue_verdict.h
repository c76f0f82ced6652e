#pragma once

#include <optional>
#include <span>
#include <stop_token>

#include "model/board.h"
#include "model/clue.h"
#include "model/solver/board_count.h"

namespace zonero {

// What the clues asked so far tell a player who wants help: whether they leave one board,
// and which colours no board fitting them gives a square.
struct ClueVerdict {
    bool fixed = false;
    // Per square, bit code - 1 set when no consistent board has that code there. Only
    // what the search proved: a pair it could not settle within its cap stays clear.
    SquareColours ruledOut{};

    friend bool operator==(const ClueVerdict&, const ClueVerdict&) = default;
};

// The per-square search's cap on choices, all pairs together. Measured over random games
// (clues asked one by one until they fix the board): a cap of 300 rules out 90 % of the
// pairs that a cap of 5000 does, in at most 3 ms a query; 2000 gets 97 % but takes up
// to 1.5 s, and the uncapped search took 40 s on a single clue in a debug build.
inline constexpr std::uint64_t kVerdictChoiceCap = 300;

// `secret` is the board the clues came from: it fits them, which spares the search for
// one board. Nothing once `stop` is requested before the answer is complete.
std::optional<ClueVerdict> JudgeClues(std::span<const Clue> clues, const Board& secret,
                                      std::stop_token stop = {});

// Whether the guess's colour on square `index` (0 for unpainted) is ruled out.
constexpr bool IsRuledOut(const SquareColours& ruledOut, std::size_t index, ColourCode code) {
    return IsColourCode(code) && MayHold(ruledOut, index, code);
}

}  // namespace zonero
