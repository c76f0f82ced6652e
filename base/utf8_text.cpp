#include "base/utf8_text.h"

#include <cstddef>
#include <vector>

namespace zonero {
namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

bool IsContinuation(unsigned char c) {
    return (c & 0xC0U) == 0x80U;
}

// Length of the valid, non-NUL UTF-8 sequence starting at `at`, or 0.
std::size_t SequenceLength(std::string_view s, std::size_t at) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[at + k]); };
    const unsigned char lead = byte(0);
    const std::size_t left = s.size() - at;
    if (lead == 0) {
        return 0;
    }
    if (lead < 0x80) {
        return 1;
    }
    // Second-byte ranges exclude overlong forms, surrogates and code points past U+10FFFF.
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    std::size_t length = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    if (left < length || byte(1) < low || byte(1) > high) {
        return 0;
    }
    for (std::size_t k = 2; k < length; ++k) {
        if (!IsContinuation(byte(k))) {
            return 0;
        }
    }
    return length;
}

// Where the first byte from `at` on lies that starts no valid UTF-8 sequence; the size of
// `s` where there is none.
std::size_t NextBadByte(std::string_view s, std::size_t at) {
    while (at < s.size()) {
        // Plain ASCII, nearly all of a settings file of megabytes, needs no look at the
        // bytes after it.
        if (const auto c = static_cast<unsigned char>(s[at]); c != 0 && c < 0x80) {
            ++at;
            continue;
        }
        const std::size_t length = SequenceLength(s, at);
        if (length == 0) {
            return at;
        }
        at += length;
    }
    return s.size();
}

}  // namespace

bool IsUtf8Text(std::string_view text) {
    return NextBadByte(text, 0) == text.size();
}

bool HasControlCharacter(std::string_view text) {
    for (std::size_t at = 0; at < text.size(); ++at) {
        const auto byte = static_cast<unsigned char>(text[at]);
        // C1 controls, U+0080 to U+009F, are 0xC2 followed by 0x80 to 0x9F.
        const bool c1 = byte == 0xC2 && at + 1 < text.size() &&
                        static_cast<unsigned char>(text[at + 1]) <= 0x9F;
        if (byte < 0x20 || byte == 0x7F || c1) {
            return true;
        }
    }
    return false;
}

std::string RepairUtf8(std::string_view bytes) {
    std::string repaired;
    repaired.reserve(bytes.size());
    // Valid bytes are copied a run at a time: a settings file of megabytes comes here.
    std::size_t run = 0;
    for (std::size_t bad = NextBadByte(bytes, 0); bad < bytes.size();
         bad = NextBadByte(bytes, run)) {
        repaired.append(bytes.substr(run, bad - run));
        repaired += kReplacement;
        run = bad + 1;
    }
    return repaired.append(bytes.substr(run));
}

std::string ElideMiddle(std::string_view text, std::size_t maxCodePoints) {
    // Offsets of the code points' first bytes; continuation bytes are never one.
    std::vector<std::size_t> starts;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (!IsContinuation(static_cast<unsigned char>(text[at]))) {
            starts.push_back(at);
        }
    }
    if (starts.size() <= maxCodePoints || maxCodePoints == 0) {
        return std::string(text.substr(0, maxCodePoints == 0 ? 0 : text.size()));
    }
    const std::size_t kept = maxCodePoints - 1;
    const std::size_t head = kept / 2;
    const std::size_t tail = kept - head;
    std::string elided(text.substr(0, starts[head]));
    elided += "\xE2\x80\xA6";  // U+2026 HORIZONTAL ELLIPSIS
    elided += text.substr(starts[starts.size() - tail]);
    return elided;
}

}  // namespace zonero
