#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "store/settings_entries.h"

namespace zonero::store {

// The settings file is wxFileConfig text: "[Section]" lines, "Entry=Value" lines, ';' and
// '#' comments, blanks around names and values trimmed. Names are stored through
// EncodeSettingsName and may carry wxFileConfig's backslash escapes; values use its
// escapes and quotes; "$VAR" stays as written. Nested groups ("[a/b]", written by hand)
// read as the section "a/b"; entries at the top, before any group, as the section "".
// A name that stands twice in a section (in any spelling) takes its later value.

// Everything the text holds that can be read, in one pass over it. Bytes that are not
// UTF-8 read as U+FFFD, lines that are no entry are skipped; nothing here fails.
SettingsEntries ParseSettingsText(std::string_view bytes);

// New text for the file that holds exactly `entries`, edited from the text they were read
// from line by line: comments, blank lines, order and the spelling of names stay; a
// changed value is written on its entry's lines, a new entry goes after the last line of
// its section and a new section at the end. nullopt when `entries` cannot be stored (see
// CanStore).
std::optional<std::string> RewriteSettingsText(const SettingsEntries& entries);

// True when every name and value set in `entries` can be stored: entry names are not
// empty, values are UTF-8 without NUL. What was read can always be stored.
bool CanStore(const SettingsEntries& entries);

// A value as written in the file, without wxFileConfig's escapes and quotes.
std::string UnescapeValue(std::string_view text);

}  // namespace zonero::store
