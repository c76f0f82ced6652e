#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "store/settings_entries.h"

namespace zonero {

// The settings file is wxFileConfig text: "[Section]" lines, "Entry=Value" lines, ';' and
// '#' comments, blanks around names and values trimmed. Names are stored through
// EncodeSettingsName and may carry wxFileConfig's backslash escapes; values use its
// escapes and quotes; "$VAR" stays as written. Nested groups ("[a/b]", written by hand)
// read as the section "a/b"; entries at the top, before any group, as the section "".
// A name that stands twice in a section (in any spelling) takes its later value.

// The lines of a text, ended by "\n", "\r\n" or a lone "\r". The next of each ending is
// looked for once, so a text of lone "\r" is not searched again for "\n" at every line.
class SettingsLines {
public:
    explicit SettingsLines(std::string_view text);
    bool Next(std::string_view& line);
    // Where the line after the last one read begins (past the end after the last line).
    std::size_t Offset() const { return m_at; }

private:
    std::string_view m_text;
    std::size_t m_newline;
    std::size_t m_return;
    std::size_t m_at = 0;
};

struct SettingsLine {
    enum class Kind { kOther, kHeader, kEntry } kind = Kind::kOther;
    std::string name;       // an entry's decoded name; empty when it names no entry
    std::string_view key;   // an entry's name as written
    std::string_view text;  // an entry's value as written
};

// Where the ']' closes the header whose '[' stands at `open` in `text`, escapes skipped,
// before the line ends; npos when the line is no header.
std::size_t HeaderClose(std::string_view text, std::size_t open);

SettingsLine ReadSettingsLine(std::string_view line);

// The section that the text between a header's brackets opens: its group path with "."
// and empty parts dropped and ".." going up, each part decoded, joined by '/'; nullopt
// when that is the text itself.
std::optional<std::string> DecodedSection(std::string_view header);

// New text for the file that holds exactly `entries`, edited from the text they were read
// from line by line: comments, blank lines, order and the spelling of names stay; a
// changed value is written on its entry's lines, a new entry goes after the last line of
// its section and a new section at the end. Only for `entries` that CanStore.
std::string RewriteSettingsText(const SettingsEntries& entries);

// True when every name and value set in `entries` can be stored: entry names are not
// empty, values are UTF-8 without NUL. What was read can always be stored.
bool CanStore(const SettingsEntries& entries);

// A value as written in the file, without wxFileConfig's escapes and quotes.
std::string UnescapeValue(std::string_view text);

}  // namespace zonero
