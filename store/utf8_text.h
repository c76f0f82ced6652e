#pragma once

#include <string>
#include <string_view>

namespace zonero::store {

// True when `text` is strict UTF-8 (no overlong forms, no surrogates, nothing past
// U+10FFFF) and holds no NUL: exactly what the settings file can carry as text.
bool IsStorableText(std::string_view text);

// `bytes` with every NUL and every byte that starts no valid UTF-8 sequence replaced by
// U+FFFD, so that one stray byte in a hand-edited file spoils only its own line.
std::string RepairUtf8(std::string_view bytes);

}  // namespace zonero::store
