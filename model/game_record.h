#pragma once

#include <cstddef>
#include <cstdint>
#include <ctime>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/board_number.h"

namespace zonero {

struct RecordedGame {
    std::string when;  // local date and time of the submission, "2026-12-17 15:59:30"
    std::optional<std::uint32_t> number;  // unknown for a game continued from an old file
    BoardOrigin origin = BoardOrigin::Dealt;
    int hints = 0;
    bool right = false;
    std::optional<int> par;      // the fewest clues that fix the board, when known
    bool parExact = true;        // false: the search stopped early and par is at most this
    std::optional<int> fixedAt;  // the hint after which only one board fitted the clues

    friend bool operator==(const RecordedGame&, const RecordedGame&) = default;
};

// The record keeps the newest games up to this many; older ones go when it is written.
inline constexpr std::size_t kMaxRecordedGames = 10000;
// Well above what kMaxRecordedGames lines take; anything larger is no record of ours.
inline constexpr std::size_t kMaxGameRecordBytes = 2 * 1024 * 1024;

// "2026-12-17 15:59:30" for `time` in the local time zone.
std::string LocalTimeText(std::time_t time);

// The text form of the record, version 1: ASCII lines, each ended by a line feed.
//
//   Zonero game record
//   version 1
//   <one line per game, oldest first>
//
// A game's line: date, time, board number or "-", "dealt" or "chosen", hints, "right" or
// "wrong", par ("-" unknown, "8" exact, "<=8" at most), the hint that fixed the board or
// "-". For example "2026-12-17 15:59:30 20261217 chosen 14 right 8 9".
std::string EncodeGameRecord(std::span<const RecordedGame> games);

struct DecodedRecord {
    std::vector<RecordedGame> games;  // every line that could be read, in order
    std::string problem;              // empty when the whole text was sound
};

// Reads what EncodeGameRecord writes. A text that is no record gives no games; a line
// that cannot be read is skipped and said in `problem`, the other lines still count.
DecodedRecord DecodeGameRecord(std::string_view text);

// What the Statistics dialog shows.
struct GameStatistics {
    int played = 0;
    int won = 0;
    int currentRun = 0;  // right games since the last wrong one
    int bestRun = 0;
    double averageHints = 0;  // over won games; 0 without one
    std::optional<int> fewestHints;
    std::vector<int> wonByHints;  // [h]: won games with h hints; empty without one
};

GameStatistics ComputeStatistics(std::span<const RecordedGame> games);

}  // namespace zonero
