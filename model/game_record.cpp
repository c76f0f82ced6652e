/*
 * Reads and writes the text game record and sums it for the Statistics dialog. Decoding checks
 * size, header and version, then each line's eight fields, keeping every readable line and
 * counting the rest in `problem`. ComputeStatistics walks the games oldest first.
 */
#include "model/game_record.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace zonero {
namespace {

constexpr std::string_view kMagicLine = "Zonero game record\n";
constexpr std::string_view kVersionLine = "version 1\n";
constexpr std::string_view kUnknown = "-";
constexpr std::string_view kAtMost = "<=";
constexpr std::uint32_t kMaxHints = 49;

// Splits at single blanks: "a  b" gives "a", "", "b", so a doubled blank adds a field and changes
// the count; a trailing blank adds none.
std::vector<std::string_view> Fields(std::string_view line) {
    std::vector<std::string_view> fields;
    while (!line.empty()) {
        const std::size_t blank = line.find(' ');
        fields.push_back(line.substr(0, blank));
        if (blank == std::string_view::npos) {
            break;
        }
        line.remove_prefix(blank + 1);
    }
    return fields;
}

// Hints, par and the fixing hint are all counts of clues.
std::optional<int> ClueCount(std::string_view text) {
    const std::optional<std::uint32_t> value = ParseWrittenNumber(text);
    // Rejects anything above 49 as well as whatever ParseWrittenNumber refuses.
    return value && *value <= kMaxHints ? std::optional(static_cast<int>(*value)) : std::nullopt;
}

// "dddd-dd-dd" and "dd:dd:dd" with fields in their calendar and clock ranges.
bool IsDateAndTime(std::string_view date, std::string_view time) {
    const auto part = [](std::string_view text, std::size_t at, std::size_t length, int low,
                         int high) {
        int value = 0;
        const std::string_view digits = text.substr(at, length);
        // Only digits may reach from_chars, so a sign or blank fails instead of parsing a prefix.
        if (digits.find_first_not_of("0123456789") != std::string_view::npos) {
            return false;
        }
        std::from_chars(digits.data(), digits.data() + digits.size(), value);
        return value >= low && value <= high;
    };
    // Each size and separator test comes before the parts that depend on it, so substr never
    // starts past the text. Seconds may be 60, for a leap second.
    return date.size() == 10 && date[4] == '-' && date[7] == '-' && part(date, 0, 4, 1970, 9999) &&
           part(date, 5, 2, 1, 12) && part(date, 8, 2, 1, 31) && time.size() == 8 &&
           time[2] == ':' && time[5] == ':' && part(time, 0, 2, 0, 23) && part(time, 3, 2, 0, 59) &&
           part(time, 6, 2, 0, 60);
}

std::optional<RecordedGame> DecodeLine(std::string_view line) {
    const std::vector<std::string_view> f = Fields(line);
    if (f.size() != 8 || !IsDateAndTime(f[0], f[1])) {
        return std::nullopt;
    }
    RecordedGame game;
    game.when = std::string(f[0]) + ' ' + std::string(f[1]);
    // A "-" board number stays unknown; any other text must parse.
    if (f[2] != kUnknown) {
        game.number = ParseWrittenNumber(f[2]);
        if (!game.number) {
            return std::nullopt;
        }
    }
    const auto origin = ParseOriginWord(f[3]);
    const auto hints = ClueCount(f[4]);
    if (!origin || !hints || (f[5] != "right" && f[5] != "wrong")) {
        return std::nullopt;
    }
    game.origin = *origin;
    game.hints = *hints;
    game.right = f[5] == "right";
    std::string_view par = f[6];
    if (par != kUnknown) {
        // "<=8" gives par 8 with parExact false; "8" gives par 8 exact.
        game.parExact = !par.starts_with(kAtMost);
        if (!game.parExact) {
            par.remove_prefix(kAtMost.size());
        }
        game.par = ClueCount(par);
        if (!game.par) {
            return std::nullopt;
        }
    }
    if (f[7] != kUnknown) {
        game.fixedAt = ClueCount(f[7]);
        if (!game.fixedAt || *game.fixedAt == 0) {
            return std::nullopt;
        }
    }
    return game;
}

std::string EncodeLine(const RecordedGame& game) {
    std::string line = game.when;
    line += ' ';
    line += game.number ? std::to_string(*game.number) : std::string(kUnknown);
    line += ' ';
    line += OriginWord(game.origin);
    line += ' ';
    line += std::to_string(game.hints);
    line += game.right ? " right " : " wrong ";
    if (game.par) {
        line += game.parExact ? "" : std::string(kAtMost);
        line += std::to_string(*game.par);
    } else {
        line += kUnknown;
    }
    line += ' ';
    line += game.fixedAt ? std::to_string(*game.fixedAt) : std::string(kUnknown);
    return line;
}

}  // namespace

std::string LocalTimeText(std::time_t time) {
    std::tm local{};
    // localtime_r fills `local` without the shared buffer that std::localtime uses.
    localtime_r(&time, &local);
    std::array<char, 32> text{};
    // The text is 19 characters, well inside 32; strftime gives length 0 if it did not fit.
    const std::size_t length = std::strftime(text.data(), text.size(), "%Y-%m-%d %H:%M:%S", &local);
    return {text.data(), length};
}

std::string EncodeGameRecord(std::span<const RecordedGame> games) {
    if (games.size() > kMaxRecordedGames) {
        // Keeps the newest: of 10005 games the oldest 5 are dropped.
        games = games.last(kMaxRecordedGames);
    }
    std::string text(kMagicLine);
    text += kVersionLine;
    for (const RecordedGame& game : games) {
        text += EncodeLine(game);
        text += '\n';
    }
    return text;
}

DecodedRecord DecodeGameRecord(std::string_view text) {
    DecodedRecord decoded;
    // Size, header and version are checked in that order; any failure returns no games.
    if (text.size() > kMaxGameRecordBytes) {
        decoded.problem = "it is too large";
        return decoded;
    }
    if (!text.starts_with(kMagicLine)) {
        decoded.problem = "it is no record of games of Zonero";
        return decoded;
    }
    text.remove_prefix(kMagicLine.size());
    if (!text.starts_with(kVersionLine)) {
        decoded.problem = "another version of Zonero wrote it";
        return decoded;
    }
    text.remove_prefix(kVersionLine.size());
    int unreadable = 0;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        // A last line without a line feed is consumed whole; text ending in a line feed ends the
        // loop with no empty line counted.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        // Only printable ASCII counts, so a line ending in a carriage return is unreadable.
        const bool plain =
            std::all_of(line.begin(), line.end(), [](char c) { return c >= ' ' && c <= '~'; });
        const auto game = plain ? DecodeLine(line) : std::nullopt;
        // A last line with no line feed counts as unreadable even when its fields parse.
        if (game && end != std::string_view::npos) {
            decoded.games.push_back(*game);
        } else {
            ++unreadable;
        }
    }
    if (unreadable > 0) {
        decoded.problem = std::to_string(unreadable) +
                          (unreadable == 1 ? " line is unreadable" : " lines are unreadable");
    }
    if (decoded.games.size() > kMaxRecordedGames) {
        decoded.games.erase(decoded.games.begin(),
                            decoded.games.end() - static_cast<std::ptrdiff_t>(kMaxRecordedGames));
    }
    return decoded;
}

GameStatistics ComputeStatistics(std::span<const RecordedGame> games) {
    GameStatistics stats;
    long totalHints = 0;
    int run = 0;
    // Games are taken in order, so a wrong game ends the run and currentRun is the run after the
    // last game.
    for (const RecordedGame& game : games) {
        ++stats.played;
        if (!game.right) {
            run = 0;
            continue;
        }
        ++stats.won;
        stats.bestRun = std::max(stats.bestRun, ++run);
        totalHints += game.hints;
        // The first won game sets fewestHints to its own count.
        stats.fewestHints = std::min(stats.fewestHints.value_or(game.hints), game.hints);
        const auto h = static_cast<std::size_t>(game.hints);
        // The histogram grows to h + 1 slots on demand, so its size is one more than the most
        // hints of any won game.
        if (stats.wonByHints.size() <= h) {
            stats.wonByHints.resize(h + 1);
        }
        ++stats.wonByHints[h];
    }
    stats.currentRun = run;
    if (stats.won > 0) {
        // Five won games with 40 hints in all average 8.
        stats.averageHints = static_cast<double>(totalHints) / stats.won;
    }
    return stats;
}

}  // namespace zonero
