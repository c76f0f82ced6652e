#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "base/regular_file.h"
#include "model/saved_game.h"
#include "store/store_files.h"

namespace zonero {

// $XDG_STATE_HOME/zonero/unfinished-game, in ~/.local/state when the variable is unset,
// empty or relative; empty when there is no home folder.
std::filesystem::path SavedGamePath();

// One version of the file as one copy of the program read or wrote it. Every write makes
// a new file, so a version another copy wrote differs even when its bytes are the same.
struct SavedGameVersion {
    FileIdentity identity;
    std::string bytes;

    friend bool operator==(const SavedGameVersion&, const SavedGameVersion&) = default;
};

struct SavedGameRead {
    std::optional<SavedGame> game{};
    std::string problem;  // why a file that is there gave no game; empty for a missing one
    // What was read: there for every regular file whose bytes were read, sound or not.
    std::optional<SavedGameVersion> version{};
    // A regular file is there that the user cannot read or made unreadable (no read
    // permission for its owner, or for us when it is another user's).
    bool unreadable = false;
};

// The game kept in `file`. A missing file or folder gives no game and no problem. A link,
// anything else that is no regular file, an unreadable file, a file too large to be a
// saved game, and one that DecodeSavedGame refuses give no game and say why.
SavedGameRead ReadSavedGame(const std::filesystem::path& file);

// The lock that every copy of the program holds while it looks at `file` and changes it,
// beside the file; makes the file's folder (mode 0700) when missing.
StoreLock LockSavedGame(const std::filesystem::path& file);

struct SavedGameWrite {
    std::string problem;         // why nothing was written, or empty
    SavedGameVersion version{};  // what was written
};

// Replaces `file` with `saved` atomically, making its folder (mode 0700) when missing.
// The file's modification time becomes `lastPlayedNs` (nanoseconds since the epoch), so
// that two copies can tell whose game was played last. Anything at `file` that is no
// regular file, a link included, is left as it is.
SavedGameWrite WriteSavedGame(const std::filesystem::path& file, const SavedGame& saved,
                              long long lastPlayedNs);

// Removes `file` when it is a regular file; anything else there is left as it is.
// Returns why a file stays, or empty.
std::string RemoveSavedGame(const std::filesystem::path& file);

}  // namespace zonero
