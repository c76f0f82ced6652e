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

}  // namespace zonero
