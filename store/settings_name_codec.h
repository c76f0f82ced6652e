#pragma once

#include <string>
#include <string_view>

namespace zonero {

// Section and entry names may hold any bytes, but wxFileConfig gives some of them a
// meaning: '/' separates groups, "." and ".." move along the group path, a leading '!'
// marks an entry immutable, trailing blanks are trimmed and control characters break
// the line. In the file every byte outside [A-Za-z0-9_-.@*()] (and a leading '.')
// therefore stands as %XX, so that no name can address another group or entry, while
// the program's own names stay as they are.
std::string EncodeSettingsName(std::string_view name);

// Undoes EncodeSettingsName; a '%' not followed by two hex digits stands for itself,
// so hand-written names read as written.
std::string DecodeSettingsName(std::string_view text);

}  // namespace zonero
