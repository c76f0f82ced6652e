/*
 * Builds one clue-list row from two boards: the clue's sorted codes come from the secret, and the
 * unpainted flag from the same area's four squares of the guess.
 */
#include "model/clue_building.h"

namespace zonero {

char UnpaintedFlag(const Board& guess, int i, int j) {
    const bool unpainted = guess[SquareIndex(i, j)] == 0 || guess[SquareIndex(i, j + 1)] == 0 ||
                           guess[SquareIndex(i + 1, j)] == 0 ||
                           guess[SquareIndex(i + 1, j + 1)] == 0;
    return unpainted ? '1' : '0';
}

ClueEntry BuildClueEntry(const Board& secret, const Board& guess, int i, int j) {
    return MakeClueEntry(MakeClue(secret, i, j), UnpaintedFlag(guess, i, j) == '1');
}

}  // namespace zonero
