#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "model/saved_game.h"

namespace zonero {

// The text form of a saved game: ASCII lines, each ended by a line feed.
//
//   Zonero saved game
//   version 2
//   board <number> dealt|chosen
//   secret <32 hex digits>
//   guess <64 digits 0-4, board order: column A from the top, then B, ...>
//   clues <count, 0 to 49>
//   <one line per clue in the order of the clue list, e.g. "AB12 1134">
//
// The secret is only obscured, so that a glance at the file does not give the game away:
// each square's colour less one in two bits, four squares to a byte in board order, each
// byte XORed with a fixed mask. Anyone who wants to can undo that.
//
// Version 1 is the same without the board line; it is still read, and still written for
// a game whose number is unknown, so that a file of an earlier version reads back as it was.
inline constexpr int kSavedGameVersion = 2;
// A game with all 49 clues takes about 600 bytes.
inline constexpr std::size_t kMaxSavedGameBytes = 4096;

std::string EncodeSavedGame(const SavedGame& saved);

struct DecodedGame {
    std::optional<SavedGame> game;
    std::string_view problem;  // why there is no game, for a short note
};

// Takes only what EncodeSavedGame writes, byte for byte, and only a sound game (see
// SavedGameProblem); everything else is refused with the reason.
DecodedGame DecodeSavedGame(std::string_view text);

}  // namespace zonero
