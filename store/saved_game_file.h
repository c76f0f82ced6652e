#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "model/saved_game.h"

namespace zonero::store {

// $XDG_STATE_HOME/zonero/unfinished-game, in ~/.local/state when the variable is unset,
// empty or relative; empty when there is no home folder.
std::filesystem::path SavedGamePath();

struct SavedGameRead {
    std::optional<SavedGame> game;
    std::string problem;  // why a file that is there gave no game; empty for a missing one
};

// The game kept in `file`. A missing file or folder gives no game and no problem. A link,
// anything else that is no regular file, a file too large to be a saved game, and one
// that DecodeSavedGame refuses give no game and say why.
SavedGameRead ReadSavedGame(const std::filesystem::path& file);

// Replaces `file` with `saved` atomically, making its folder (mode 0700) when missing.
// Anything at `file` that is no regular file, a link included, is left as it is. Returns
// why nothing was written, or empty.
std::string WriteSavedGame(const std::filesystem::path& file, const SavedGame& saved);

// Removes `file` when it is a regular file; anything else there is left as it is.
// Returns why a file stays, or empty.
std::string RemoveSavedGame(const std::filesystem::path& file);

}  // namespace zonero::store
