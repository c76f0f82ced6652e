#pragma once

#include <cstdint>

namespace zonero {

// Which logical palette a picture needs to show in its own colours.
enum class PaletteKind {
    None,         // the display shows any colour: the picture is copied as it is
    ColourTable,  // a palette of the picture's own colour table
    Halftone,     // too many colours for a table: a general-purpose palette
};

struct PaletteChoice {
    PaletteKind kind = PaletteKind::None;
    int entryCount = 0;  // colour-table entries, for PaletteKind::ColourTable

    friend bool operator==(const PaletteChoice&, const PaletteChoice&) = default;
};

// Only a palette-based display (256 colours at a time) gets a palette. The colour count
// is biClrUsed, or 2 to the power biBitCount when that is 0; more than 256 colours take
// a halftone palette, otherwise a palette of that many table entries.
PaletteChoice ChoosePalette(bool paletteDisplay, int bitCount, std::uint32_t coloursUsed);

}  // namespace zonero
