#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "model/game_record.h"

namespace zonero {

// $XDG_DATA_HOME/zonero/games, in ~/.local/share when the variable is unset, empty or
// relative; empty when there is no home folder.
std::filesystem::path GameRecordPath();

struct GameRecordResult {
    std::vector<RecordedGame> games;  // the record as it is now
    std::string problem;              // why a change was not written, or empty
};

// Every change and every read happens under a lock beside `file` that all copies of the
// program share, and a change is read, made and written back in one go, atomically, so
// that games two copies record at once are all kept.
//
// A file that cannot be a record (a link, a folder, a device, an unreadable or foreign
// file, a file of another version, one too large, or one with unreadable lines) is set
// aside beside the file as "<name>.damaged-<time>", said in one line on stderr, and the
// games that could still be read from it are written to a new file.
GameRecordResult ReadGameRecord(const std::filesystem::path& file);
GameRecordResult AppendToGameRecord(const std::filesystem::path& file, const RecordedGame& game);
// Puts `now` in place of the newest game equal to `written`, once a game recorded before
// all was known about it learns the rest; nothing changes when that game is gone (the
// record was reset or outgrew it).
GameRecordResult AmendGameRecord(const std::filesystem::path& file, const RecordedGame& written,
                                 const RecordedGame& now);
// Leaves the record with no game.
GameRecordResult ResetGameRecord(const std::filesystem::path& file);

}  // namespace zonero
