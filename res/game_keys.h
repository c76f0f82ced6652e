#pragma once

#include <string_view>
#include <vector>

namespace zonero::res {

// One line of the game's list of keys and mouse buttons (res/game_keys.txt).
struct GameKey {
    std::string_view keys;    // "Ctrl+Shift+Z, Ctrl+Y"
    std::string_view action;  // "redo"
};

// The list in file order. The views point into text built into the program.
std::vector<GameKey> GameKeys();

// The same from any text of that form: a line holds the keys, a tab and the action;
// blank lines and lines that begin with '#' are skipped, as are lines without a tab.
std::vector<GameKey> ParseGameKeys(std::string_view text);

}  // namespace zonero::res
