#include "dialogs/palette_rule.h"

PaletteChoice ChoosePalette(bool bPaletteDisplay, int nBitCount, std::uint32_t nClrUsed) {
    if (!bPaletteDisplay) {
        return {};
    }
    constexpr std::uint64_t kMaxTable = 256;
    std::uint64_t colours = nClrUsed;
    if (colours == 0) {
        // Beyond 8 bits the exact power no longer matters, only that it exceeds a table.
        colours = nBitCount >= 0 && nBitCount <= 8 ? std::uint64_t{1} << nBitCount : kMaxTable + 1;
    }
    if (colours > kMaxTable) {
        return {PaletteKind::Halftone, 0};
    }
    return {PaletteKind::ColourTable, static_cast<int>(colours)};
}
