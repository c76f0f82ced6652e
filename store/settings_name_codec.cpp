/*
 * Converts settings names to text that is safe in the file and back again. Encoding keeps bytes
 * from the plain set as they are and writes every other byte, and a leading '.', as '%' followed
 * by two uppercase hex digits. Decoding turns each well-formed %XX back into its byte and copies
 * everything else unchanged.
 */
#include "store/settings_name_codec.h"

#include <cstddef>
#include <optional>

namespace zonero {
namespace {

constexpr std::string_view kHexDigits = "0123456789ABCDEF";

bool IsPlain(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
           std::string_view("_-.@*()").find(static_cast<char>(c)) != std::string_view::npos;
}

std::optional<unsigned> HexValue(char c) {
    if (c >= '0' && c <= '9') {
        return static_cast<unsigned>(c - '0');
    }
    if (c >= 'A' && c <= 'F') {
        return static_cast<unsigned>(c - 'A' + 10);
    }
    if (c >= 'a' && c <= 'f') {
        return static_cast<unsigned>(c - 'a' + 10);
    }
    return std::nullopt;
}

}  // namespace

std::string EncodeSettingsName(std::string_view name) {
    std::string text;
    text.reserve(name.size());
    for (std::size_t i = 0; i < name.size(); ++i) {
        const auto c = static_cast<unsigned char>(name[i]);
        if (IsPlain(c) && !(i == 0 && c == '.')) {
            text += static_cast<char>(c);
        } else {
            text += '%';
            // The high nibble, then the low one: '/' (0x2F) gives '2' then 'F', so "%2F"; a
            // leading '.' (0x2E) becomes "%2E".
            text += kHexDigits[c >> 4U];
            text += kHexDigits[c & 0x0FU];
        }
    }
    return text;
}

std::string DecodeSettingsName(std::string_view text) {
    // With no '%' there is nothing to undo, so the text is returned as is without a per-byte pass.
    if (text.find('%') == std::string_view::npos) {
        return std::string(text);
    }
    std::string name;
    name.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Needs both digits inside the text, in either case: "%2f" decodes to '/', while a
        // trailing "%2" stays literal.
        if (text[i] == '%' && i + 2 < text.size() && HexValue(text[i + 1]) &&
            HexValue(text[i + 2])) {
            name += static_cast<char>(*HexValue(text[i + 1]) * 16U + *HexValue(text[i + 2]));
            i += 2;
        } else {
            name += text[i];
        }
    }
    return name;
}

}  // namespace zonero
