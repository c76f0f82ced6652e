/*
 * Writes and reads the text form of a saved game. EncodeSavedGame appends one "key value" line per
 * field through a local lambda. DecodeSavedGame reads the same lines in the same order with a
 * Lines reader, decodes each field with its own helper, and refuses at the first line it cannot
 * read. Lines remembers whether the text ran out, so that the refusal can say "cut short" instead
 * of the field's own reason. A decoded game must also pass SavedGameProblem.
 */
#include "model/saved_game_format.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>

namespace zonero {
namespace {

constexpr std::string_view kMagic = "Zonero saved game";
constexpr std::string_view kVersionKey = "version ";
constexpr std::string_view kBoardKey = "board ";
constexpr std::string_view kSecretKey = "secret ";
constexpr std::string_view kGuessKey = "guess ";
constexpr std::string_view kCluesKey = "clues ";
constexpr std::string_view kHexDigits = "0123456789abcdef";
constexpr std::size_t kSquares = kBoardSide * kBoardSide;
// Two bits per square and four squares to a byte: 64 squares fill 16 bytes, one per mask entry,
// written as 32 hex digits.
constexpr std::size_t kSecretBytes = kSquares / 4;
constexpr std::size_t kClueLineLength = 9;  // "AB12 1134"

// Byte b is XORed with entry b when it is written and again when it is read, which undoes it.
// Changing an entry would make files already written read back as other boards.
constexpr std::array<std::uint8_t, kSecretBytes> kSecretMask = {
    0x5a, 0xc3, 0x17, 0xe8, 0x9d, 0x24, 0x6f, 0xb1, 0x3e, 0x82, 0xd5, 0x49, 0x70, 0xac, 0x0b, 0xf6};

constexpr std::string_view kCutShort = "it is cut short";
constexpr std::string_view kNoSavedGame = "it is no saved game of Zonero";

std::string EncodeSecret(const Board& secret) {
    std::string hex;
    for (std::size_t b = 0; b < kSecretBytes; ++b) {
        unsigned byte = 0;
        for (std::size_t k = 0; k < 4; ++k) {
            // Square 4b + k goes into bits 2k and 2k+1 as its code less one, so codes must be 1 to
            // 4. For example, squares coded 1, 2, 3, 4 give 0 | 1<<2 | 2<<4 | 3<<6 = 0xe4 before
            // the mask.
            byte |= static_cast<unsigned>(secret[4 * b + k] - 1) << (2 * k);
        }
        byte ^= kSecretMask[b];
        // The high nibble comes first, in lower case. DecodeSecret looks digits up in the same
        // table, so upper-case hex is refused.
        hex += kHexDigits[(byte >> 4U) & 0xFU];
        hex += kHexDigits[byte & 0xFU];
    }
    return hex;
}

std::optional<Board> DecodeSecret(std::string_view hex) {
    if (hex.size() != 2 * kSecretBytes) {
        return std::nullopt;
    }
    Board secret{};
    for (std::size_t b = 0; b < kSecretBytes; ++b) {
        const std::size_t high = kHexDigits.find(hex[2 * b]);
        const std::size_t low = kHexDigits.find(hex[2 * b + 1]);
        if (high == std::string_view::npos || low == std::string_view::npos) {
            return std::nullopt;
        }
        const unsigned byte = static_cast<unsigned>(high * 16 + low) ^ kSecretMask[b];
        for (std::size_t k = 0; k < 4; ++k) {
            // Every two-bit field decodes to a code from 1 to 4, so any 32 lower-case hex digits
            // give a board. Whether that board obeys the puzzle rule is left to SavedGameProblem.
            secret[4 * b + k] = static_cast<ColourCode>((byte >> (2 * k)) & 3U) + 1;
        }
    }
    return secret;
}

std::string Digits(std::span<const ColourCode> codes) {
    std::string digits;
    for (const ColourCode code : codes) {
        digits += static_cast<char>('0' + code);
    }
    return digits;
}

// One digit per code, each from `lowest` to the last colour; false for anything else.
bool DecodeDigits(std::string_view digits, ColourCode lowest, std::span<ColourCode> codes) {
    if (digits.size() != codes.size()) {
        return false;
    }
    for (std::size_t k = 0; k < codes.size(); ++k) {
        if (digits[k] < '0' + lowest || digits[k] > '0' + kColourCount) {
            return false;
        }
        // On false, `codes` may already hold the digits before the bad one; every caller then
        // refuses the whole game.
        codes[k] = digits[k] - '0';
    }
    return true;
}

// "20261217 chosen"
bool DecodeBoardLine(std::string_view value, SavedGame& saved) {
    // Without a blank, the whole value is read as the number and the origin is missing, so the
    // line is refused. Both fields are set even then, and the caller refuses the game.
    const std::size_t blank = value.find(' ');
    const auto origin =
        blank == std::string_view::npos ? std::nullopt : ParseOriginWord(value.substr(blank + 1));
    saved.number = ParseWrittenNumber(value.substr(0, blank));
    saved.origin = origin.value_or(BoardOrigin::Dealt);
    return origin && saved.number;
}

// "AB12 1134": the area as the clue list writes it, then the colours it holds.
std::string EncodeClue(const Clue& clue) {
    return AreaName({clue.column, clue.row}) + ' ' + Digits(clue.colours);
}

std::optional<Clue> DecodeClue(std::string_view line) {
    const std::optional<AreaCorner> area = ParseAreaName(line.substr(0, 4));
    Clue clue{};
    // The length is checked before line[4] and substr(5) are reached, so a short line is refused
    // rather than read past its end. substr(0, 4) on a short line just gives a shorter view.
    if (line.size() != kClueLineLength || line[4] != ' ' || !area ||
        !DecodeDigits(line.substr(5), 1, clue.colours)) {
        return std::nullopt;
    }
    clue.column = area->column;
    clue.row = area->row;
    return clue;
}

// Reads a text line by line, each line "key value".
class Lines {
public:
    explicit Lines(std::string_view text) : m_text(text) {}

    // The value of the next line, which must start with `key`; nothing when it holds
    // another key or when no complete line is left.
    std::optional<std::string_view> Value(std::string_view key) {
        // A last line without its line feed counts as missing, so a whole file must end with one.
        const std::size_t end = m_text.find('\n');
        if (end == std::string_view::npos) {
            m_cutShort = true;
            return std::nullopt;
        }
        const std::string_view line = m_text.substr(0, end);
        // The line is used up even when its key is wrong; every caller refuses then, so it is
        // never reread.
        m_text.remove_prefix(end + 1);
        // An empty key matches any line, which is how clue lines, which have no key, are read.
        return line.starts_with(key) ? std::optional(line.substr(key.size())) : std::nullopt;
    }

    // Why a value was refused: `problem`, unless the text ended before its line.
    std::string_view Why(std::string_view problem) const {
        return m_cutShort ? kCutShort : problem;
    }

    bool CutShort() const { return m_cutShort; }
    bool AtEnd() const { return m_text.empty(); }

private:
    std::string_view m_text;
    bool m_cutShort = false;
};

DecodedGame Refused(std::string_view problem) {
    return {std::nullopt, problem};
}

}  // namespace

std::string EncodeSavedGame(const SavedGame& saved) {
    std::string text;
    const auto line = [&text](std::string_view key, std::string_view value) {
        text.append(key).append(value) += '\n';
    };
    line(kMagic, {});
    // Without a number no board line is written, so the file is version 1 and reads back with no
    // number.
    line(kVersionKey, std::to_string(saved.number ? kSavedGameVersion : 1));
    if (saved.number) {
        line(kBoardKey,
             std::to_string(*saved.number) + ' ' + std::string(OriginWord(saved.origin)));
    }
    line(kSecretKey, EncodeSecret(saved.secret));
    line(kGuessKey, Digits(saved.guess));
    line(kCluesKey, std::to_string(saved.clues.size()));
    for (const Clue& clue : saved.clues) {
        line(EncodeClue(clue), {});
    }
    return text;
}

DecodedGame DecodeSavedGame(std::string_view text) {
    if (text.size() > kMaxSavedGameBytes) {
        return Refused("it is too large");
    }
    // Only printable ASCII and line feeds are allowed, so a file with carriage returns or tabs is
    // refused here.
    if (!std::all_of(text.begin(), text.end(),
                     [](char c) { return c == '\n' || (c >= ' ' && c <= '~'); })) {
        return Refused("it is not plain text");
    }
    Lines lines(text);
    const auto magic = lines.Value(kMagic);
    if (!magic || !magic->empty()) {
        // If the text has no line feed at all and is a prefix of the magic line, as in "Zonero
        // sav", the file was cut short; anything else is no saved game.
        return Refused(lines.CutShort() && kMagic.starts_with(text) ? kCutShort : kNoSavedGame);
    }
    const auto version = lines.Value(kVersionKey);
    if (!version) {
        return Refused(lines.Why(kNoSavedGame));
    }
    // Only the exact text "2" or "1" is accepted; "02" or "1 " is refused as another version.
    const bool numbered = *version == std::to_string(kSavedGameVersion);
    if (!numbered && *version != "1") {
        return Refused("another version of Zonero wrote it");
    }

    SavedGame saved;
    if (numbered) {
        const auto board = lines.Value(kBoardKey);
        if (!board || !DecodeBoardLine(*board, saved)) {
            return Refused(lines.Why("its board number is unreadable"));
        }
    }
    const auto secretText = lines.Value(kSecretKey);
    const auto secret = secretText ? DecodeSecret(*secretText) : std::nullopt;
    if (!secret) {
        return Refused(lines.Why("its secret board is unreadable"));
    }
    saved.secret = *secret;
    const auto guessText = lines.Value(kGuessKey);
    if (!guessText || !DecodeDigits(*guessText, 0, saved.guess)) {
        return Refused(lines.Why("its guess is unreadable"));
    }
    const auto countText = lines.Value(kCluesKey);
    const auto count = countText ? ParseWrittenNumber(*countText) : std::nullopt;
    // Each area takes at most one clue, so a count above kAreaCount cannot be sound. It is refused
    // before any clue line is read.
    if (!count || *count > kAreaCount) {
        return Refused(lines.Why("its number of clues is unreadable"));
    }
    // The count is only believed as far as lines follow it.
    for (std::uint32_t k = 0; k < *count; ++k) {
        const auto line = lines.Value({});
        const auto clue = line ? DecodeClue(*line) : std::nullopt;
        if (!clue) {
            return Refused(lines.Why("a clue is unreadable"));
        }
        saved.clues.push_back(*clue);
    }
    if (!lines.AtEnd()) {
        return Refused("it has more after its last clue");
    }
    if (const std::string_view problem = SavedGameProblem(saved); !problem.empty()) {
        return Refused(problem);
    }
    return {std::move(saved), {}};
}

}  // namespace zonero
