/*
 * Checks ChoosePalette, which picks no palette, the picture's colour table or a halftone palette.
 * It decides from the display kind, the picture's bits per pixel and its biClrUsed count.
 */
#include "dialogs/logic/palette_rule.h"

#include <gtest/gtest.h>

namespace zonero {

namespace {

// On a palette display, a non-zero count up to 256 sets the table size, even for 24 bits. A zero
// count with at most 8 bits gives 2 to the power of the bit count. A count over 256, or a deeper
// picture without a count, gives a halftone palette.
TEST(PaletteRule, OnlyPaletteDisplaysGetAPaletteSizedByTheColourTable) {
    using K = PaletteKind;
    const struct {
        bool paletteDisplay;
        int bitCount;
        std::uint32_t coloursUsed;
        PaletteChoice choice;
    } cases[] = {
        // True-colour displays (this platform's) copy every picture directly.
        {false, 8, 0, {K::None, 0}},
        {false, 8, 256, {K::None, 0}},
        {false, 24, 0, {K::None, 0}},
        // A 256-colour display: the picture's own table, as long as it has one.
        {true, 8, 0, {K::ColourTable, 256}},
        {true, 8, 256, {K::ColourTable, 256}},
        {true, 8, 16, {K::ColourTable, 16}},
        {true, 4, 0, {K::ColourTable, 16}},
        {true, 1, 0, {K::ColourTable, 2}},
        {true, 16, 0, {K::Halftone, 0}},
        {true, 24, 0, {K::Halftone, 0}},
        {true, 32, 0, {K::Halftone, 0}},
        {true, 8, 257, {K::Halftone, 0}},
        {true, 24, 100, {K::ColourTable, 100}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "palette display " << c.paletteDisplay << ", "
                                          << c.bitCount << " bits, biClrUsed " << c.coloursUsed);
        EXPECT_EQ(ChoosePalette(c.paletteDisplay, c.bitCount, c.coloursUsed), c.choice);
    }
}

}  // namespace

}  // namespace zonero
