/*
 * Reads a BMP file's header fields at their fixed offsets as little-endian numbers, and its colour
 * table, which starts right after the info header.
 */
#include "dialogs/logic/dib_header.h"

namespace zonero {

namespace {

// Sizes of the BMP file header and of BITMAPINFOHEADER, the smallest info header accepted.
constexpr std::size_t kFileHeaderSize = 14;
constexpr std::uint32_t kInfoHeaderSize = 40;

// Little-endian; the caller keeps `at + 3` inside `bytes`.
std::uint32_t ReadU32(std::span<const unsigned char> bytes, std::size_t at) {
    return static_cast<std::uint32_t>(bytes[at]) |
           (static_cast<std::uint32_t>(bytes[at + 1]) << 8) |
           (static_cast<std::uint32_t>(bytes[at + 2]) << 16) |
           (static_cast<std::uint32_t>(bytes[at + 3]) << 24);
}

int ReadU16(std::span<const unsigned char> bytes, std::size_t at) {
    return bytes[at] | (bytes[at + 1] << 8);
}

}  // namespace

std::optional<DibHeader> ReadDibHeader(std::span<const unsigned char> bytes) {
    // At least 54 bytes, so every fixed offset read below lies inside `bytes`.
    if (bytes.size() < kFileHeaderSize + kInfoHeaderSize || bytes[0] != 'B' || bytes[1] != 'M') {
        return std::nullopt;
    }
    DibHeader header;
    header.pixelOffset = ReadU32(bytes, 10);
    header.headerSize = ReadU32(bytes, 14);
    // The 12-byte BITMAPCOREHEADER is rejected, so the info header fields below exist.
    if (header.headerSize < kInfoHeaderSize) {
        return std::nullopt;
    }
    // Read as signed, so a top-down picture's negative height shows.
    header.width = static_cast<std::int32_t>(ReadU32(bytes, 18));
    header.height = static_cast<std::int32_t>(ReadU32(bytes, 22));
    header.bitCount = ReadU16(bytes, 28);
    header.compression = ReadU32(bytes, 30);
    header.coloursUsed = ReadU32(bytes, 46);
    return header;
}

std::vector<std::array<std::uint8_t, 3>> ReadColourTable(std::span<const unsigned char> bytes,
                                                         const DibHeader& header,
                                                         std::size_t entryCount) {
    std::vector<std::array<std::uint8_t, 3>> table;
    // A larger info header pushes the colour table further on.
    const std::size_t start = kFileHeaderSize + header.headerSize;
    // Only the three colour bytes of an entry must be present, not its reserved byte: with 10
    // bytes left after `start`, entries 0 and 1 are read (bytes 0-2 and 4-6) and entry 2 (bytes
    // 8-10) is not.
    for (std::size_t i = 0; i < entryCount && start + 4 * i + 3 <= bytes.size(); ++i) {
        const std::size_t at = start + 4 * i;  // stored blue, green, red, reserved
        table.push_back({bytes[at + 2], bytes[at + 1], bytes[at]});
    }
    return table;
}

}  // namespace zonero
