#include "dialogs/logic/palette_rule.h"

namespace zonero {

PaletteChoice ChoosePalette(bool paletteDisplay, int bitCount, std::uint32_t coloursUsed) {
    if (!paletteDisplay) {
        return {};
    }
    constexpr std::uint64_t kMaxTable = 256;
    std::uint64_t colours = coloursUsed;
    if (colours == 0) {
        // Beyond 8 bits the exact power no longer matters, only that it exceeds a table.
        colours = bitCount >= 0 && bitCount <= 8 ? std::uint64_t{1} << bitCount : kMaxTable + 1;
    }
    if (colours > kMaxTable) {
        return {PaletteKind::Halftone, 0};
    }
    return {PaletteKind::ColourTable, static_cast<int>(colours)};
}

}  // namespace zonero
