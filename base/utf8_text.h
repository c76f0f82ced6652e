#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace zonero {

// True when `text` is strict UTF-8 (no overlong forms, no surrogates, nothing past
// U+10FFFF) and holds no NUL.
bool IsUtf8Text(std::string_view text);

// True when the UTF-8 `text` holds a control character: C0, DEL or C1.
bool HasControlCharacter(std::string_view text);

// `bytes` with every NUL and every byte that starts no valid UTF-8 sequence replaced by
// U+FFFD, so that one stray byte spoils only itself. File names need not be UTF-8; what
// is shown of them must be.
std::string RepairUtf8(std::string_view bytes);

// `text` (UTF-8) when it has at most `maxCodePoints` code points; otherwise its start and
// its end with "…" between them, `maxCodePoints` in all, so that a name too long to show
// keeps both its folder and its file name in sight.
std::string ElideMiddle(std::string_view text, std::size_t maxCodePoints);

}  // namespace zonero
