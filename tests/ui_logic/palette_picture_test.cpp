/*
 * Checks DecodePalettePicture and DrawableHeader against BMP files assembled byte by byte with
 * MakeBmp. Paint turns the decoded runs back into one text line per row, so each case is a single
 * string comparison that also catches overlapping or missing runs. Both functions are expected to
 * accept and refuse the same files and to agree on the picture's size.
 */
#include "dialogs/logic/palette_picture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace zonero {

namespace {

using Bytes = std::vector<unsigned char>;

// Writes `value` little-endian, lowest byte first, into the four bytes from `at`, which must
// already exist.
void PutU32(Bytes& bytes, std::size_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) {
        bytes[at + static_cast<std::size_t>(i)] = static_cast<unsigned char>(value >> (8 * i));
    }
}

// A BMP file with an 8-bit picture of `width` x `height` (negative: top-down), a colour
// table of `tableSize` entries (entry i is the grey i) and `pixels` as its pixel data.
Bytes MakeBmp(int width, int height, std::uint32_t compression, const Bytes& pixels,
              int bitCount = 8, std::uint32_t tableSize = 4) {
    // A 14-byte file header, a 40-byte info header and 4 bytes per table entry; unset fields such
    // as the file size stay zero.
    Bytes bytes(14 + 40 + 4 * tableSize, 0);
    bytes[0] = 'B';
    bytes[1] = 'M';
    // Offset 10 holds where the pixel data starts, which is right after the table because the
    // pixels are appended last.
    PutU32(bytes, 10, static_cast<std::uint32_t>(bytes.size()));
    PutU32(bytes, 14, 40);
    PutU32(bytes, 18, static_cast<std::uint32_t>(width));
    // A negative height wraps to its two's complement, which the BMP format reads as a top-down
    // picture.
    PutU32(bytes, 22, static_cast<std::uint32_t>(height));
    bytes[26] = 1;
    bytes[28] = static_cast<unsigned char>(bitCount);
    PutU32(bytes, 30, compression);
    // Offset 46 is the colours-used count, set to the table's length.
    PutU32(bytes, 46, tableSize);
    for (std::uint32_t i = 0; i < tableSize; ++i) {
        for (std::size_t c = 0; c < 3; ++c) {
            // Blue, green and red are all i; the fourth byte of each entry stays zero.
            bytes[54 + 4 * i + c] = static_cast<unsigned char>(i);
        }
    }
    bytes.insert(bytes.end(), pixels.begin(), pixels.end());
    return bytes;
}

// The picture painted from its runs, one line per row from the top: each pixel's colour
// as a digit, '.' where no run covers it, '#' where two do.
std::string Paint(const PalettePicture& picture) {
    std::vector<std::string> rows(static_cast<std::size_t>(picture.height),
                                  std::string(static_cast<std::size_t>(picture.width), '.'));
    for (std::size_t colour = 0; colour < 256; ++colour) {
        for (const PictureRun& run : picture.RunsOf(colour)) {
            for (int x = run.x; x < run.x + run.length; ++x) {
                // at() throws for a run outside the picture, so such a run fails the test instead
                // of writing past a row.
                char& pixel = rows.at(run.y).at(static_cast<std::size_t>(x));
                // The digit is readable only for colours 0 to 9, which covers every colour the
                // cases use.
                pixel = pixel == '.' ? static_cast<char>('0' + colour) : '#';
            }
        }
    }
    std::string out;
    for (const std::string& row : rows) {
        out += row + "\n";
    }
    return out;
}

// In run-length coding a pair (n, c) paints n pixels of colour c, (0, 0) ends a row and (0, 1)
// ends the picture. With bottom-up rows, {2, 1, 2, 3, 0, 0, 4, 2, 0, 1} gives 1133 on the bottom
// row and 2222 above it.
TEST(PalettePicture, DecodesPlainAndRunLengthCodedPixelsTopRowFirst) {
    const struct {
        const char* what;
        Bytes bmp;
        const char* painted;
    } cases[] = {
        {"plain, bottom-up, rows padded to four bytes", MakeBmp(3, 2, 0, {1, 1, 2, 0, 3, 3, 3, 0}),
         "333\n112\n"},
        {"plain, top-down", MakeBmp(3, -2, 0, {1, 1, 2, 0, 3, 3, 3, 0}), "112\n333\n"},
        {"a plain picture cut short keeps its whole rows", MakeBmp(2, 2, 0, {1, 2, 0, 0, 3}),
         "..\n12\n"},
        {"encoded runs and the ends of rows and picture",
         MakeBmp(4, 2, 1, {2, 1, 2, 3, 0, 0, 4, 2, 0, 1}), "2222\n1133\n"},
        {"a literal run of odd length is padded; equal neighbours make one run",
         MakeBmp(4, 1, 1, {0, 3, 1, 1, 2, 0, 1, 3, 0, 1}), "1123\n"},
        {"a move skips pixels, which no run covers",
         MakeBmp(4, 2, 1, {1, 1, 0, 2, 2, 1, 1, 2, 0, 1}), "...2\n1...\n"},
        {"a run longer than its row is cut at the edge", MakeBmp(3, 1, 1, {9, 1, 0, 1}), "111\n"},
        {"runs after a move past the row's end stay out of the picture",
         MakeBmp(3, 2, 1, {0, 2, 200, 0, 0, 2, 200, 0, 2, 1, 0, 0, 3, 2, 0, 1}), "222\n...\n"},
        {"runs past the last row are dropped", MakeBmp(2, 1, 1, {2, 1, 0, 0, 2, 2, 0, 1}), "11\n"},
        {"a picture without its end code keeps what it has", MakeBmp(2, 2, 1, {2, 3}), "..\n33\n"},
        {"a literal run cut short by the file's end is dropped", MakeBmp(3, 1, 1, {1, 2, 0, 5, 1}),
         "2..\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::optional<PalettePicture> picture = DecodePalettePicture(c.bmp);
        // Every case here, even a truncated one, decodes to a picture.
        ASSERT_TRUE(picture.has_value());
        EXPECT_EQ(Paint(*picture), c.painted);
        const std::optional<DibHeader> header = DrawableHeader(c.bmp);
        ASSERT_TRUE(header.has_value());
        EXPECT_EQ(header->width, picture->width);
        // The header keeps a top-down picture's negative height, while the decoded picture stores
        // it positive.
        EXPECT_EQ(std::abs(header->height), picture->height);
    }
}

TEST(PalettePicture, TakesItsColoursFromTheTableAndMakesTheRestBlack) {
    const std::optional<PalettePicture> picture =
        DecodePalettePicture(MakeBmp(1, 1, 0, {3, 0, 0, 0}));
    ASSERT_TRUE(picture.has_value());
    // The colour list has 256 entries whatever the table's length; the 252 past its four entries
    // are black.
    ASSERT_EQ(picture->colours.size(), 256u);
    EXPECT_EQ(picture->colours[3], (std::array<std::uint8_t, 3>{3, 3, 3}));
    EXPECT_EQ(picture->colours[200], (std::array<std::uint8_t, 3>{0, 0, 0}));
    EXPECT_EQ(picture->RunsOf(3).size(), 1u);
    EXPECT_EQ(picture->runs.size(), 1u);  // exactly the runs' room
}

TEST(PalettePicture, RefusesWhatIsNotAnEightBitPictureOfSensibleSize) {
    const Bytes pixels{1, 0, 0, 0};
    const struct {
        const char* what;
        Bytes bmp;
    } cases[] = {
        {"four bits per pixel", MakeBmp(1, 1, 0, pixels, 4)},
        {"twenty-four bits per pixel", MakeBmp(1, 1, 0, pixels, 24)},
        {"four-bit run-length coding", MakeBmp(1, 1, 2, pixels)},
        {"no width", MakeBmp(0, 1, 0, pixels)},
        {"a negative width", MakeBmp(-1, 1, 0, pixels)},
        {"no height", MakeBmp(1, 0, 0, pixels)},
        {"too wide", MakeBmp(kMaxPictureSide + 1, 1, 0, pixels)},
        {"too tall, top-down", MakeBmp(1, -kMaxPictureSide - 1, 0, pixels)},
        {"no pixel data", MakeBmp(1, 1, 0, {})},
        {"not a BMP file", Bytes(100, 0)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(DecodePalettePicture(c.bmp).has_value());
        // Each file the decoder refuses, the header check refuses too.
        EXPECT_FALSE(DrawableHeader(c.bmp).has_value());
    }
}

}  // namespace

}  // namespace zonero
