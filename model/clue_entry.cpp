/*
 * Turns a Clue into its fixed-width text row, placing the name, separator and digit codes by index
 * and ending with a NUL, so text.data() also reads as a C string.
 */
#include "model/clue_entry.h"

#include <algorithm>

namespace zonero {

ClueEntry MakeClueEntry(const Clue& clue) {
    ClueEntry entry;
    auto& t = entry.text;
    const std::string area = AreaName({clue.column, clue.row});
    std::copy(area.begin(), area.end(), t.begin());
    t[4] = ' ';
    t[5] = ':';
    t[6] = ' ';
    for (std::size_t k = 0; k < clue.colours.size(); ++k) {
        t[7 + k] = static_cast<char>('0' + clue.colours[k]);
    }
    t[ClueEntry::kLength] = '\0';
    return entry;
}

}  // namespace zonero
