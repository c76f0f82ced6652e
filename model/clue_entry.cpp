#include "model/clue_entry.h"

namespace zonero {

ClueEntry MakeClueEntry(const Clue& clue, bool hasUnpaintedSquare) {
    ClueEntry entry;
    auto& t = entry.text;
    t[0] = static_cast<char>('A' + clue.column);
    t[1] = static_cast<char>('A' + clue.column + 1);
    t[2] = static_cast<char>('1' + clue.row);
    t[3] = static_cast<char>('1' + clue.row + 1);
    t[4] = ' ';
    t[5] = ':';
    t[6] = ' ';
    for (std::size_t k = 0; k < clue.colours.size(); ++k) {
        t[7 + k] = static_cast<char>('0' + clue.colours[k]);
    }
    t[ClueEntry::kFlagPos] = hasUnpaintedSquare ? '1' : '0';
    t[ClueEntry::kLength] = '\0';
    return entry;
}

}  // namespace zonero
