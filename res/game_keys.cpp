/*
 * Turns tab-separated text built into the program into a list of key and action pairs whose views
 * still point into that text.
 */
#include "res/game_keys.h"

namespace zonero::res {
namespace {

constexpr unsigned char kGameKeysText[] = {
#include "res/embedded/game_keys.inc"
};

}  // namespace

std::vector<GameKey> ParseGameKeys(std::string_view text) {
    std::vector<GameKey> keys;
    while (!text.empty()) {
        const auto end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        if (line.ends_with('\r')) {
            line.remove_suffix(1);
        }
        const auto tab = line.find('\t');
        // A tab at 0 would give empty keys; the action keeps any later tabs, so "a\tb\tc" gives
        // keys "a" and action "b\tc".
        if (line.starts_with('#') || tab == std::string_view::npos || tab == 0) {
            continue;
        }
        keys.push_back({line.substr(0, tab), line.substr(tab + 1)});
    }
    return keys;
}

std::vector<GameKey> GameKeys() {
    return ParseGameKeys(
        std::string_view(reinterpret_cast<const char*>(kGameKeysText), sizeof kGameKeysText));
}

}  // namespace zonero::res
