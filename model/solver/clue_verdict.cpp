/*
 * Turns a count of the boards that fit the clues into, per square, the colours no fitting board
 * can have.
 */
#include "model/solver/clue_verdict.h"

namespace zonero {

namespace {

constexpr std::uint8_t kAllColours = 0xf;

std::uint8_t CodeBit(ColourCode code) {
    // Code 1 maps to bit 0, and code 3 gives 0b0100.
    return static_cast<std::uint8_t>(1u << (code - 1));
}

}  // namespace

std::optional<ClueVerdict> JudgeClues(std::span<const Clue> clues, const Board& secret,
                                      std::stop_token stop) {
    const CountResult count = CountBoards(clues, Board{}, std::span(&secret, 1), stop);
    ClueVerdict verdict{count.count == BoardCount::Unique, {}};
    ColourAnswer colours;
    if (verdict.fixed) {
        // The one board is the only colour each square may have: no further search.
        for (std::size_t index = 0; index < colours.possible.size(); ++index) {
            colours.possible[index] = CodeBit(count.witnesses.front()[index]);
        }
    } else if (!stop.stop_requested()) {
        colours = PossibleColours(clues, Board{}, count.witnesses, kVerdictChoiceCap, stop);
    }
    // A stop during either search may leave `colours` partial, so nothing is returned.
    if (stop.stop_requested()) {
        return std::nullopt;
    }
    for (std::size_t index = 0; index < verdict.ruledOut.size(); ++index) {
        verdict.ruledOut[index] = static_cast<std::uint8_t>(
            kAllColours & ~(colours.possible[index] | colours.unsettled[index]));
    }
    return verdict;
}

}  // namespace zonero
