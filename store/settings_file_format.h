#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "store/settings_entries.h"

namespace zonero::store {

// The settings file is wxFileConfig text: "[Section]" lines, "Entry=Value" lines, ';' and
// '#' comments. Names are stored through EncodeSettingsName; values use wxFileConfig's
// own escapes. Nested groups ("[a/b]", written by hand) read as the section "a/b";
// entries at the top, before any group, as the section "".

// Everything the text holds that can be read. Bytes that are not UTF-8 read as U+FFFD,
// lines that are no entry are skipped; nothing here fails.
// Reads in one linear pass when the text is plain, as the program writes it, and
// through wxFileConfig otherwise.
SettingsEntries ParseSettingsText(std::string_view bytes);

// ParseSettingsText without the one-pass reading: what wxFileConfig makes of the text,
// the rule that the one-pass reading must always agree with.
SettingsEntries ParseSettingsTextThroughWx(std::string_view bytes);

// New text for the file that holds exactly `entries`. It edits `oldBytes` in place, so
// that comments and the order of a hand-edited file survive, and falls back to a fresh
// text when the edit would not read back as `entries`. Every result has been read back
// and compared; nullopt when no text can hold `entries` (a value that is not UTF-8 or
// holds NUL, an empty entry name).
std::optional<std::string> RewriteSettingsText(std::string_view oldBytes,
                                               const SettingsEntries& entries);

// True when every name and value of `entries` can be stored.
bool CanStore(const SettingsEntries& entries);

}  // namespace zonero::store
