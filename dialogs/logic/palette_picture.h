#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace zonero {

// What a BMP file says about its picture, read from its file header and its
// BITMAPINFOHEADER (or any larger info header).
struct DibHeader {
    std::uint32_t pixelOffset = 0;  // bfOffBits
    std::uint32_t headerSize = 0;   // biSize
    std::int32_t width = 0;
    std::int32_t height = 0;  // negative for a top-down picture
    int bitCount = 0;
    std::uint32_t compression = 0;  // biCompression: 0 none, 1 BI_RLE8
    std::uint32_t coloursUsed = 0;

    friend bool operator==(const DibHeader&, const DibHeader&) = default;
};

// The headers of the BMP file `bytes`, or nothing when the bytes are too short, do not
// start with "BM", or carry an older core header.
std::optional<DibHeader> ReadDibHeader(std::span<const unsigned char> bytes);

// The first `entryCount` entries of the file's colour table as red, green, blue; fewer when
// the file ends before them.
std::vector<std::array<std::uint8_t, 3>> ReadColourTable(std::span<const unsigned char> bytes,
                                                         const DibHeader& header,
                                                         std::size_t entryCount);

// One row's stretch of pixels of one colour, top-down coordinates.
struct PictureRun {
    std::uint16_t x = 0;
    std::uint16_t y = 0;
    std::uint16_t length = 0;

    friend bool operator==(const PictureRun&, const PictureRun&) = default;
};

// An 8-bit picture kept as its runs of equal pixels, grouped by colour, so that it can be
// drawn a colour at a time: no decoded bitmap is held, and nothing is uploaded to the
// display as an image.
struct PalettePicture {
    int width = 0;
    int height = 0;
    // 256 entries as red, green, blue; entries the file does not have are black.
    std::vector<std::array<std::uint8_t, 3>> colours;
    // The runs of colour c are runs[firstRun[c]] up to runs[firstRun[c + 1]].
    std::vector<PictureRun> runs;
    std::array<std::uint32_t, 257> firstRun{};

    std::span<const PictureRun> RunsOf(std::size_t colour) const {
        return std::span(runs).subspan(firstRun[colour], firstRun[colour + 1] - firstRun[colour]);
    }
};

// The biggest side a picture may have; the program's own are a few hundred pixels.
inline constexpr int kMaxPictureSide = 4096;

// The headers of a picture that DecodePalettePicture decodes, or nothing when it would
// decode nothing.
std::optional<DibHeader> DrawableHeader(std::span<const unsigned char> bytes);

// Decodes an 8-bit BMP, plain or run-length coded (BI_RLE8). Pixels the file leaves out
// (a run-length picture may skip or end early) belong to no run; runs are clipped to the
// picture. Nothing for anything else, or for sides of 0 or above kMaxPictureSide.
std::optional<PalettePicture> DecodePalettePicture(std::span<const unsigned char> bytes);

}  // namespace zonero
