#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

// What a BMP file says about its picture, read from its file header and its
// BITMAPINFOHEADER (or any larger info header).
struct DibHeader {
    std::uint32_t nPixelOffset = 0;  // bfOffBits
    std::uint32_t nHeaderSize = 0;   // biSize
    std::int32_t nWidth = 0;
    std::int32_t nHeight = 0;  // negative for a top-down picture
    int nBitCount = 0;
    std::uint32_t nClrUsed = 0;

    friend bool operator==(const DibHeader&, const DibHeader&) = default;
};

// The headers of the BMP file `bytes`, or nothing when the bytes are too short, do not
// start with "BM", or carry an older core header.
std::optional<DibHeader> ReadDibHeader(std::span<const unsigned char> bytes);

// The first `nEntries` entries of the file's colour table as red, green, blue; fewer when
// the file ends before them.
std::vector<std::array<std::uint8_t, 3>> ReadColourTable(std::span<const unsigned char> bytes,
                                                         const DibHeader& header,
                                                         std::size_t nEntries);
